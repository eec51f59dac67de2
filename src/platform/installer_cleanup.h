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

// Moves the copy in the Downloads folder to the Trash, and starts `detach_installer_image` in the background.
void tidy_downloaded_copy();

// The first half of that, for the given bundle. None when the bundle has no identifier.
std::optional<InstallerImageCleanup> tidy_download_of(const Path& bundle);

// Ejects each disk image that carries our bundle, and moves its file to the Trash when it lies in the Downloads
// folder. A busy image holds this up for ten seconds.
void detach_installer_image(const InstallerImageCleanup& cleanup);

}  // namespace tolvan
