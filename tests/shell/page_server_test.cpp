/*
 * Checks the table of pages built into the program and the lookup that serves them by address. The
 * table is compared with the staged files byte for byte, then read with its streams cut short, and
 * last asked for pages under well-formed and odd addresses.
 */
#include "shell/page_server.h"

#include <gmock/gmock.h>

#include "main/generated.h"
#include "shell/embedded_assets.h"

namespace tolvan::shell {
namespace {

TEST(PageTable, HoldsExactlyTheStagedPages) {
    const EmbeddedAssets assets(page_table());
    std::vector<std::string_view> paths;
    for (const auto& entry : assets.iter()) {
        paths.push_back(entry.path);
        EXPECT_EQ(assets.get(entry.path), read_file(STAGED_PAGES + std::string(entry.path)).value()) << entry.path;
    }
    // The loop sees only what the table holds, so this list is what notices a page that is missing
    // from it.
    EXPECT_THAT(paths, testing::UnorderedElementsAreArray(
                           {"/index.html", "/panel.html", "/style.css", "/main.js", "/lib.js", "/ui.js", "/panel.js",
                            "/morph.js", "/qr.js", "/shell.json", "/fonts/OFL.txt", "/fonts/funnel-display-latin.woff",
                            "/fonts/funnel-display-latin-ext.woff", "/fonts/funnel-sans-latin.woff2",
                            "/fonts/funnel-sans-latin-ext.woff2", "/fonts/geist-mono-latin.woff",
                            "/fonts/geist-mono-latin-ext.woff"}));
    EXPECT_EQ(assets.get("/shell.json"), "{\"needs\": 5}\n");
}

TEST(PageTable, AStreamThatIsCutShortIsAMissingFile) {
    auto table = page_table();
    // Every entry is cut, the index page too, so falling back to that page cannot help either.
    for (auto& entry : table) entry.stored.remove_suffix(2);
    const EmbeddedAssets assets(table);
    EXPECT_EQ(assets.get("/lib.js"), std::nullopt);
    EXPECT_FALSE(serve_page(assets, "app://localhost/lib.js"));
}

TEST(PageServer, FindsTheFileOrFallsBack) {
    const EmbeddedAssets assets(page_table());
    // A missing ".html" is added, a closing slash, a query and a fragment are dropped, and %2E is
    // read as a dot. Upper and lower case differ, and a folder, a null byte or a broken escape
    // leads to the index page.
    const struct {
        std::string path;
        const char* key;
        const char* type;
    } cases[] = {
        {"", "/index.html", "text/html"},
        {"panel", "/panel.html", "text/html"},
        {"panel.html/", "/panel.html", "text/html"},
        {"lib.js?v=2#top", "/lib.js", "text/javascript"},
        {"style%2Ecss", "/style.css", "text/css"},
        {"fonts/funnel-sans-latin.woff2", "/fonts/funnel-sans-latin.woff2", "font/woff2"},
        {"fonts", "/index.html", "text/html"},
        {"Panel.html", "/index.html", "text/html"},
        {"lib.js%00", "/index.html", "text/html"},
        {"%ff%-1%", "/index.html", "text/html"},
    };
    for (const auto& [path, key, type] : cases) {
        const auto served = serve_page(assets, "app://localhost/" + path);
        ASSERT_TRUE(served) << path;
        // Compared outside the macro, so that a failure does not print whole files.
        EXPECT_TRUE(served->bytes == assets.get(key)) << path;
        EXPECT_EQ(served->content_type, type) << path;
    }
    // The fallback is for unknown paths on our own host, not for other hosts.
    EXPECT_FALSE(serve_page(assets, "app://elsewhere/index.html"));
}

}  // namespace
}  // namespace tolvan::shell
