/*
 * Carries out the small page commands by passing each on to the application, its host, the
 * platform or the signals code, and keeps no state between calls. An empty optional reaches the
 * page as null, through the binding.
 */
#include "main/bridge/small_commands.h"

#include "base/text.h"
#include "main/windows/title.h"
#include "platform/home_folder.h"
#include "platform/system_actions.h"
#include "platform/tov_home.h"
#include "signals/installation.h"
#include "signals/relay.h"
#include "signals/usage_events.h"

namespace tolvan {

Json cmd_env_info(const shell::App& app) {
    const auto lab = lab_mode();
    // A path may hold bytes that are not UTF-8, which JSON text must be, so the home folder is
    // converted first.
    return {{"os", "macos"},
            {"home", lossy_utf8(tool_home_folder().native())},
            {"lab", lab ? Json(*lab) : Json()},
            {"install", install_id(app)},
            {"relay", relay_base(read_config())},
            {"telemetry", telemetry_enabled()}};
}

void cmd_notify(shell::App& app, const std::string& title, const std::string& body, const Json& open) {
    // on_notification_action later takes `open` out of `extra` and hands it to open_in_main.
    app.show_notification({.title = title, .body = body, .extra = {{"open", open}}});
}

std::optional<std::string> read_currents() { return read_text(tov_home() / "currents.json"); }

std::optional<std::string> choose_folder_task(const std::string& prompt) {
    // The pool would turn an exception into a rejection, which the pages do not expect of this command.
    try {
        return pick_folder(prompt);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void cmd_copy_text(shell::App& app, const std::string& text) { app.host().write_clipboard(text); }

void cmd_reveal(const std::string& path) { open_path(path); }

void cmd_quit(shell::App& app) { app.exit(0); }

void cmd_track(const std::string& step) {
    // Another step is dropped silently, and the page's call still succeeds.
    if (step == "signin_shown" || step == "signin_chosen") track_app_event(step);
}

}  // namespace tolvan
