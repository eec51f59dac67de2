/*
 * Clears away what the download left behind: first another copy of the bundle in Downloads, then
 * the mounted disk images that hold it. The first step returns the name, identifier and folder
 * that the second matches volumes and image files against. A step that fails is reported by its
 * name and the rest goes on.
 */
#include "platform/installer_cleanup.h"

#include "base/clock.h"
#include "base/process.h"
#include "platform/bundle.h"
#include "platform/disk_images.h"
#include "platform/install_failure.h"
#include "platform/install_places.h"
#include "platform/trash.h"

namespace tolvan {
namespace {

// Twenty tries with half a second after each make up the ten seconds.
constexpr int EJECT_ATTEMPTS = 20;
constexpr std::chrono::milliseconds EJECT_PAUSE{500};

// The volume stays busy until the process that ran from it has quite gone.
bool eject(const std::string& mount_point) {
    for (int attempt = 0; attempt < EJECT_ATTEMPTS; ++attempt) {
        if (output_succeeded(run_to_end({"hdiutil", {"detach", mount_point}}))) return true;
        the_clock().sleep_for(EJECT_PAUSE);
    }
    return false;
}

}  // namespace

void tidy_downloaded_copy() {
    const auto bundle = running_bundle();
    if (!bundle) return;
    if (const auto cleanup = tidy_download_of(*bundle)) detach_installer_image(*cleanup);
}

std::optional<InstallerImageCleanup> tidy_download_of(const Path& bundle) {
    const auto identifier = bundle_identifier(bundle);
    if (!identifier) return std::nullopt;
    const auto downloads = downloads_folder();
    const auto leftover = downloads / bundle.filename();
    // When the bundle itself lies in Downloads, `leftover` is that very bundle and must stay.
    if (!lies_directly_in(bundle, downloads) && bundle_identifier(leftover) == identifier && !move_to_trash(leftover)) {
        report_install_failure("tidy");
    }
    return InstallerImageCleanup{bundle.filename(), *identifier, downloads};
}

void detach_installer_image(const InstallerImageCleanup& cleanup) {
    for (const auto& [mount_point, image_path] : mounted_images()) {
        if (bundle_identifier(Path(mount_point) / cleanup.bundle_name) != cleanup.identifier) continue;
        // The image file is touched only after this volume is detached, and one outside Downloads
        // stays where it is.
        if (!eject(mount_point)) {
            report_install_failure("eject");
        } else if (lies_directly_in(image_path, cleanup.downloads) && !move_to_trash(image_path)) {
            report_install_failure("trash");
        }
    }
}

}  // namespace tolvan
