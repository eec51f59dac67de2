#include "shell/host.h"

#include <webkit2/webkit2.h>

#include <utility>

#include "base/environment.h"
#include "base/files.h"
#include "host/gtk/app_menu.h"
#include "host/gtk/event_loop.h"
#include "host/gtk/fonts.h"
#include "host/gtk/inotify_watcher.h"
#include "host/gtk/notifications.h"
#include "host/gtk/pixels.h"
#include "host/gtk/tray_icon.h"
#include "host/gtk/web_context.h"
#include "host/gtk/web_view.h"
#include "host/gtk/window.h"

namespace tolvan::gtk {
namespace {

std::optional<Path> user_data_directory() {
    if (const auto chosen = env_bytes("XDG_DATA_HOME"); chosen && chosen->starts_with('/')) return *chosen;
    if (const auto home = env_bytes("HOME"); home && !home->empty()) return Path(*home) / ".local/share";
    return std::nullopt;
}

// Without a graphics card the engine would emulate one, which takes far more memory and processor time than plain
// painting. Plain painting leaves out only the blur behind translucent layers. A view's own setting would come too
// late: by then the engine has tried the emulation, and has kept its web process waiting for that.
void choose_rendering() {
    if (!path_exists("/dev/dri")) g_setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", false);
}

class Host : public shell::Host {
  public:
    explicit Host(shell::HostSettings settings) : settings_(std::move(settings)) {}

    void run(shell::HostListener& listener) override {
        listener_ = &listener;
        web_context_ = make_web_context(data_directory(), listener);
        menu_.emplace(settings_, listener);
        notifications_.emplace(settings_.name, settings_.window_icon, listener);
        post_task([&listener] { listener.ready(); });
        gtk_main();
    }

    void stop() override { gtk_main_quit(); }
    void post(Task task) override { post_task(std::move(task)); }

    Result<std::unique_ptr<shell::HostWindow>> create_window(const shell::WindowDefinition& definition,
                                                             const std::string& page_script) override {
        return make_window(definition, make_web_view(web_context_.get(), definition, page_script, *listener_), *menu_,
                           *listener_);
    }

    shell::Screen screen_at(shell::Point point) override {
        GdkMonitor* monitor =
            gdk_display_get_monitor_at_point(gdk_display_get_default(), whole_pixels(point.x), whole_pixels(point.y));
        GdkRectangle free_area{};
        gdk_monitor_get_workarea(monitor, &free_area);
        return {.work_area = rect_from(free_area), .scale = static_cast<double>(gdk_monitor_get_scale_factor(monitor))};
    }

    Result<> set_menu(const shell::Menu& menu) override {
        menu_->set(menu);
        return {};
    }

    Result<> set_tray_icon(const shell::TrayIcon& icon) override {
        tray_icon_ = make_tray_icon(icon, *listener_);
        return {};
    }

    void write_clipboard(const std::string& text) override {
        gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), text.data(), static_cast<int>(text.size()));
    }

    void show_notification(const shell::HostNotification& notification) override { notifications_->show(notification); }

    Result<std::unique_ptr<shell::FileWatcher>> create_file_watcher(shell::FileChangeHandler handler) override {
        return make_inotify_watcher(std::move(handler));
    }

    std::optional<Path> data_directory() override {
        const auto parent = user_data_directory();
        if (!parent) return std::nullopt;
        return *parent / settings_.identifier;
    }

  private:
    const shell::HostSettings settings_;
    shell::HostListener* listener_ = nullptr;
    Owned<WebKitWebContext> web_context_;
    std::optional<AppMenu> menu_;
    std::optional<Notifications> notifications_;
    Owned<GtkStatusIcon> tray_icon_;
};

}  // namespace
}  // namespace tolvan::gtk

tolvan::Result<std::unique_ptr<tolvan::shell::Host>> tolvan::shell::make_host(const HostSettings& settings) {
    gtk::choose_rendering();
    gtk::stand_in_for_missing_fonts(settings.identifier);
    g_set_prgname(settings.name.c_str());
    // Only X11 lets a window be placed and an icon be put in the tray.
    gdk_set_allowed_backends("x11,*");
    if (!gtk_init_check(nullptr, nullptr)) return std::unexpected("there is no display");
    // The pages are dark throughout, and the app menu is drawn by the theme.
    g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", TRUE, nullptr);
    gtk_window_set_default_icon(gtk::pixbuf_from(settings.window_icon).get());
    return std::make_unique<gtk::Host>(settings);
}
