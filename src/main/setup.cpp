#include "main/setup.h"

#include <algorithm>

#include "base/thread.h"
#include "main/app_menu.h"
#include "main/bridge/watcher.h"
#include "main/generated.h"
#include "main/run_events.h"
#include "main/windows/title.h"
#include "main/windows/windows.h"
#include "overlay/version_watcher.h"
#include "platform/installer_cleanup.h"
#include "platform/login_item.h"
#include "platform/relocation.h"
#include "shell/window_operations.h"
#include "signals/installation.h"
#include "signals/signal_queue.h"
#include "signals/usage_events.h"

namespace tolvan {
namespace {

bool has_flag(const Arguments& arguments, std::string_view flag) {
    return std::ranges::find(arguments, flag) != arguments.end();
}

Result<> build_tray_icon(shell::App& app) {
    app.handlers.tray_event = on_tray_event;
    return app.host().set_tray_icon(
        {.id = "tolvan", .image = tray_image(), .is_template = true, .tooltip = app_title(app)});
}

}  // namespace

Result<> app_setup(shell::App& app, const Arguments& arguments) {
    relocate_into_applications(app.context().identifier);

    signal_flush_thread();
    signals_init(app);
    track_app_event("opened");

    if (auto menu = build_app_menu(app); !menu) return menu;
    ensure_login_item_once(app);
    start_thread([&app] { watch_installed_ui(app); });
    register_notification_actions(app);
    watch_tov(app);

    if (!has_flag(arguments, "--background")) show_main(app);
    window_set_title(app, MAIN_WINDOW, app_title(app));
    if (auto tray = build_tray_icon(app); !tray) return tray;

    // Behind the window, and away from the main thread: the first look into Downloads may have the system ask the
    // person, and the look waits for their answer.
    if (has_flag(arguments, "--installed")) start_thread(tidy_downloaded_copy);
    return {};
}

}  // namespace tolvan
