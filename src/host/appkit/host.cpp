/*
 * Implements the shell's host on AppKit by handing each request to the part that serves it. `run`
 * stores the listener, builds the application, the menu and the notifications, and then enters the
 * event loop, from which the launch is reported back to the listener. Windows, the menu,
 * notifications and the tray icon depend on what `run` sets up, so they may be asked for only
 * after that, for instance once the listener hears `ready`.
 */
#include "shell/host.h"

#include <utility>

#include "base/environment.h"
#include "host/appkit/app_menu.h"
#include "host/appkit/application.h"
#include "host/appkit/event_loop.h"
#include "host/appkit/fs_events_watcher.h"
#include "host/appkit/notifications.h"
#include "host/appkit/screens.h"
#include "host/appkit/status_item.h"
#include "host/appkit/window.h"

namespace tolvan::appkit {
namespace {

class Host : public shell::Host {
  public:
    explicit Host(std::string identifier) : identifier_(std::move(identifier)) {}

    void run(shell::HostListener& listener) override {
        // The loop has a pool for each event; this one is for what comes before it.
        const AutoreleasePool pool;
        // Kept as a pointer because it is unknown until now. `create_window` and `set_tray_icon`
        // dereference it without a check.
        listener_ = &listener;
        application_.emplace(listener);
        menu_.emplace(listener);
        notifications_.emplace(listener);
        // The launch is reported from inside this call, when the menu and the notifications
        // already exist for the listener to use.
        tell<"run">(shared_application());
    }

    void stop() override { stop_event_loop(); }
    void post(Task task) override { post_task(std::move(task)); }

    Result<std::unique_ptr<shell::HostWindow>> create_window(const shell::WindowDefinition& definition,
                                                             const std::string& page_script) override {
        return make_window(definition, page_script, *listener_);
    }

    shell::Screen screen_at(shell::Point point) override { return nearest_screen(point); }

    Result<> set_menu(const shell::Menu& menu) override {
        menu_->set(menu);
        return {};
    }

    Result<> set_tray_icon(const shell::TrayIcon& icon) override {
        // A second call destroys the earlier icon before it builds the new one, so there is one at
        // most.
        status_item_.emplace(icon, *listener_);
        return {};
    }

    void write_clipboard(const std::string& text) override {
        const Id pasteboard = send<"generalPasteboard">(class_named<"NSPasteboard">());
        // The pasteboard accepts new contents only from an owner, and clearing is what takes
        // ownership.
        tell<"clearContents">(pasteboard);
        tell<"setString:forType:">(pasteboard, lossy_string(text), lossy_string("public.utf8-plain-text"));
    }

    void show_notification(const shell::HostNotification& notification) override { notifications_->show(notification); }

    Result<std::unique_ptr<shell::FileWatcher>> create_file_watcher(shell::FileChangeHandler handler) override {
        return make_fs_events_watcher(std::move(handler));
    }

    std::optional<Path> data_directory() override {
        const auto home = env_bytes("HOME");
        // An empty HOME would give a path relative to the working directory. With `/Users/me` the
        // result is `/Users/me/Library/Application Support/` and the identifier.
        if (!home || home->empty()) return std::nullopt;
        return Path(*home) / "Library/Application Support" / identifier_;
    }

  private:
    const std::string identifier_;
    shell::HostListener* listener_ = nullptr;
    std::optional<Application> application_;
    std::optional<AppMenu> menu_;
    std::optional<Notifications> notifications_;
    std::optional<StatusItem> status_item_;
};

}  // namespace
}  // namespace tolvan::appkit

// The name, the version and the icon are the bundle's to tell.
tolvan::Result<std::unique_ptr<tolvan::shell::Host>> tolvan::shell::make_host(const HostSettings& settings) {
    return std::make_unique<appkit::Host>(settings.identifier);
}
