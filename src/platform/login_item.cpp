/*
 * Turns the login item on once and remembers that with an empty marker file.
 */
#include "platform/login_item.h"

#include "base/files.h"
#include "platform/bundle.h"
#include "shell/app.h"

namespace tolvan {

void ensure_login_item_once(shell::App& app) {
    const auto directory = app.data_directory();
    if (!directory) return;
    const auto marker = *directory / "login-item-set-up";
    // A start from elsewhere writes no marker, so a later one still counts.
    if (path_exists(marker) || !runs_from_applications()) return;

    apply_login_item(true);
    make_directories(*directory);
    write_file(marker, "");
}

}  // namespace tolvan
