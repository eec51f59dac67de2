/*
 * Asks PlistBuddy for a bundle's identifier, and tells from the executable's path whether it runs
 * from an Applications folder.
 */
#include "platform/bundle.h"

#include "base/process.h"
#include "base/system_paths.h"
#include "base/text.h"
#include "base/this_process.h"

namespace tolvan {

std::optional<std::string> bundle_identifier(const Path& bundle) {
    const auto ended =
        run_to_end({system_paths().plist_buddy, {"-c", "Print :CFBundleIdentifier", bundle / "Contents/Info.plist"}});
    // A path without a bundle ends here too, since the tool fails without an Info.plist.
    if (!output_succeeded(ended)) return std::nullopt;
    auto identifier = lossy_utf8(trimmed(ended->standard_output));
    if (identifier.empty()) return std::nullopt;
    return identifier;
}

bool runs_from_applications() { return executable_path().value_or("").native().contains("/Applications/"); }

}  // namespace tolvan
