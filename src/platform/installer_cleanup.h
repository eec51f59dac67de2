#pragma once

#include <optional>
#include <string>

#include "base/files.h"

// What the installed copy clears away at its first start. A bundle counts as ours by its name and its identifier.
namespace tolvan {

struct InstallerImageCleanup {
    std::string bundle_name;
    std::string identifier;
    Path downloads;
};

// Trashes our leftover in Downloads, then runs `detach_installer_image`. It waits for both, and for the person when the
// system asks them first whether Downloads may be read.
void tidy_downloaded_copy();

// The first half of that, for the given bundle. None when the bundle has no identifier.
std::optional<InstallerImageCleanup> tidy_download_of(const Path& bundle);

// No volume with our bundle on it stays mounted, and no such image stays directly in Downloads. A busy one holds this
// up for ten seconds.
void detach_installer_image(const InstallerImageCleanup& cleanup);

}  // namespace tolvan
