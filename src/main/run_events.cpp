/*
 * Handles reopening, second launches, notification clicks and requests to exit. The first exit
 * request is refused, the pages are told `quitting`, and a thread asks again after a pause; from
 * then on requests go through.
 */
#include "main/run_events.h"

#include <atomic>

#include "base/clock.h"
#include "base/thread.h"
#include "main/windows/windows.h"

namespace tolvan {
namespace {

constexpr std::chrono::milliseconds TIME_TO_FLUSH(500);

std::atomic<bool> EXIT_REQUESTED = false;

// The body of `quit_thread`.
void quit_after_delay(shell::App& app) {
    the_clock().sleep_for(TIME_TO_FLUSH);
    app.exit(0);
}

void on_notification_action(shell::App& app, const Json& extra) {
    open_in_main(app, extra.contains("open") ? extra["open"] : Json::object());
}

}  // namespace

shell::RunDecision on_run_event(shell::App& app, shell::RunEvent event) {
    if (event == shell::RunEvent::reopen) show_main(app);
    // The exchange is reached only for an exit request, so a reopen does not use up the one
    // refusal.
    if (event != shell::RunEvent::exit_requested || EXIT_REQUESTED.exchange(true)) return shell::RunDecision::proceed;

    app.emit("quitting");
    // Sleeping on this thread instead would hold up the event loop.
    start_thread([&app] { quit_after_delay(app); });
    return shell::RunDecision::prevent_exit;
}

void on_second_instance(shell::App& app, const Arguments&, const std::string&) { show_main(app); }

void register_notification_actions(shell::App& app) { app.handlers.notification_action = on_notification_action; }

}  // namespace tolvan
