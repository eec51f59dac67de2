#include "main/tool/locator.h"

#include <vector>

#include "base/environment.h"
#include "base/system_paths.h"
#include "platform/home_folder.h"

namespace tolvan {
namespace {

std::vector<Path> tool_folders() { return {tov_bin_dir(), system_paths().homebrew_bin, system_paths().local_bin}; }

}  // namespace

Path tov_bin_dir() { return tool_home_folder() / ".local" / "bin"; }

std::optional<Path> find_tov() {
    // Without a folder before it, a bare name would be found here and then started from the search path.
    if (const auto chosen = env_bytes("TOV_BIN"); chosen && is_file(*chosen)) return Path(".") / *chosen;
    for (const auto& folder : tool_folders()) {
        if (is_file(folder / "tov")) return folder / "tov";
    }
    return std::nullopt;
}

std::optional<std::string> extended_search_path() {
    auto path = env_bytes("PATH");
    if (!path) return std::nullopt;
    for (const auto& folder : tool_folders()) {
        // A search path has no way to spell such a folder.
        if (folder.native().contains(':')) return std::nullopt;
        *path += ":" + folder.native();
    }
    return *path + ":/usr/bin:/bin";
}

}  // namespace tolvan
