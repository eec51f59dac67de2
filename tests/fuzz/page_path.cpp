#include "fuzzer.h"
#include "overlay/installed_pages.h"
#include "overlay/overlay_assets.h"
#include "shell/embedded_assets.h"
#include "shell/page_server.h"

namespace tolvan::test {
namespace {

shell::AppContext overlay_beside_a_secret() {
    const auto folder = overlay_directory();
    // The secret lies one level above the overlay's folder, so a path that climbed out would
    // return its text and fail the check.
    require(make_directories(folder / "fonts") && write_file(folder / "shell.json", R"({"needs": 5})") &&
            write_file(folder / "version", "1") && write_file(folder / "index.html", "page") &&
            write_file(folder / "../config.json", "secret"));
    // The embedded table is empty, so no page can come from there.
    return install_asset_overlay({.assets = std::make_unique<shell::EmbeddedAssets>(shell::PageTable{})});
}

}  // namespace

// Every address gets a file, and none gets one from outside the overlay.
void try_input(std::string_view input) {
    static const auto context = overlay_beside_a_secret();
    const auto served = serve_page(*context.assets, "app://localhost/" + std::string(input));
    require(served && (served->bytes == "page" || served->bytes == "1" || served->bytes == R"({"needs": 5})"));
}

}  // namespace tolvan::test
