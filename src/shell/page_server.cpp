/*
 * Finds the asset that answers a page's address. The address must lie under the page root; a file
 * name is cut out of it and decoded, then tried as it stands and in a few fallback forms. The
 * first asset found goes back with a content type chosen by its ending.
 */
#include "shell/page_server.h"

#include <array>
#include <charconv>

#include "base/text.h"
#include "shell/page_address.h"

namespace tolvan::shell {
namespace {

constexpr char MAIN_PAGE[] = "index.html";

constexpr auto CONTENT_TYPES = std::to_array<std::pair<std::string_view, std::string_view>>({
    {".html", "text/html"},
    {".css", "text/css"},
    {".js", "text/javascript"},
    {".json", "application/json"},
    {".txt", "text/plain"},
    {".woff", "font/woff"},
    {".woff2", "font/woff2"},
});

std::string_view content_type(std::string_view name) {
    for (const auto& [ending, type] : CONTENT_TYPES) {
        if (name.ends_with(ending)) return type;
    }
    return "application/octet-stream";
}

// A "%" that two hexadecimal digits do not follow stands for itself.
std::string percent_decoded(std::string_view text) {
    // Bytes are gathered first and made valid UTF-8 only at the end, because one character may be
    // spread over several escapes, as "%C3%A9" is for "é".
    std::string bytes;
    while (!text.empty()) {
        unsigned char byte = 0;
        // `from_chars` stops at the first character that is no digit, so the end pointer shows
        // whether both were read: in "%4g" it stops one short, and the "%" is kept.
        const bool escaped = text.size() >= 3 && text[0] == '%' &&
                             std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        bytes += escaped ? static_cast<char>(byte) : text[0];
        text.remove_prefix(escaped ? 3 : 1);
    }
    return lossy_utf8(bytes);
}

std::string requested_name(std::string_view url) {
    auto path = url.substr(PAGE_ROOT.size());
    path = path.substr(0, path.find_first_of("?#"));
    if (path.ends_with('/')) path.remove_suffix(1);
    return path.empty() ? MAIN_PAGE : percent_decoded(path);
}

}  // namespace

Result<ServedFile> serve_page(const Assets& assets, std::string_view url) {
    if (is_own_address(url)) {
        const auto name = requested_name(url);
        // For "notes" this tries "/notes", "/notes.html", "/notes/index.html" and "/index.html".
        // The content type goes by the name that matched, not the one asked for.
        for (const auto& candidate : {name, name + ".html", name + "/" + MAIN_PAGE, std::string(MAIN_PAGE)}) {
            if (auto bytes = assets.get("/" + candidate)) return ServedFile{std::move(*bytes), content_type(candidate)};
        }
    }
    return std::unexpected("asset not found: " + lossy_utf8(url));
}

}  // namespace tolvan::shell
