#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/json.h"
#include "shell/context.h"
#include "shell/host.h"
#include "shell/page_call.h"

namespace tolvan::shell {

class App;

enum class WindowEvent { close_requested, focus_gained, focus_lost };
enum class RunEvent { exit_requested, reopen };
// Only an exit request can be held back.
enum class RunDecision { proceed, prevent_exit };

struct Notification {
    std::string title;
    std::string body;
    // An object that is not shown, and comes back with a click.
    Json extra;
};

// What the program does when something happens. All are called on the main thread; any may be left empty.
struct Handlers {
    // An error ends the process.
    std::function<Result<>(App&)> setup;
    // False for a command that it does not know, which it then leaves unanswered.
    std::function<bool(App&, const PageCall&)> command;
    std::function<void(App&, std::string_view label, WindowEvent)> window_event;
    std::function<RunDecision(App&, RunEvent)> run_event;
    std::function<void(App&, std::string_view id)> menu_event;
    std::function<void(App&, const TrayEvent&)> tray_event;
    std::function<void(App&, const Json& extra)> notification_action;
};

struct Window {
    std::unique_ptr<HostWindow> host;
    std::string url;
    // The events that its page listens to; no other is sent there.
    std::set<std::string, std::less<>> subscriptions;
};

// The application handle. It lives until the process ends, so a detached thread may keep a reference to it.
class App {
  public:
    App(AppContext context, std::unique_ptr<Host> host, Handlers initial_handlers);

    // From any thread.
    const AppContext& context() const { return context_; }
    std::optional<Path> data_directory() const { return host_->data_directory(); }
    // At once on the main thread; from any other, as soon as the main thread is free.
    void run_on_main_thread(Task task);
    void emit(std::string event, Json payload = nullptr);
    void emit_to(std::string label, std::string event, Json payload);
    // Raises an exit request, which the run-event handler may hold back.
    void exit(int status);

    // On the main thread only.
    Host& host() { return *host_; }
    Window* window(std::string_view label);
    void show_notification(const Notification& notification);
    Result<> create_windows(const std::string& page_script);
    int exit_status() const { return exit_status_; }

    Handlers handlers;
    // Where the tray icon was at its latest event. Unknown until a tray says.
    std::optional<Rect> tray_rectangle;

  private:
    const AppContext context_;
    const std::unique_ptr<Host> host_;
    const std::thread::id main_thread_ = std::this_thread::get_id();
    std::map<std::string, Window, std::less<>> windows_;
    int exit_status_ = 0;
};

}  // namespace tolvan::shell
