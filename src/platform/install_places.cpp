/*
 * Works out the install locations from the executable's path and the home folder.
 */
#include "platform/install_places.h"

#include "base/this_process.h"
#include "platform/home_folder.h"

namespace tolvan {

std::optional<Path> running_bundle() {
    // Three steps up: /A/B.app/Contents/MacOS/C gives /A/B.app. An unknown executable gives the
    // empty path, which has no filename.
    auto bundle = executable_path().value_or("").parent_path().parent_path().parent_path();
    if (!bundle.has_filename()) return std::nullopt;
    return bundle;
}

Path downloads_folder() { return home_folder() / "Downloads"; }

bool lies_directly_in(const Path& item, const Path& folder) {
    std::error_code error;
    // With the error code, a folder that does not exist gives false instead of an exception.
    return std::filesystem::equivalent(item.parent_path(), folder, error);
}

}  // namespace tolvan
