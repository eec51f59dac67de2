/*
 * Stands in for the desktop so that the shell can be tested without one. The host hands out
 * windows and watchers, records each request in public members and lets a test set what it reports
 * back, such as the screen, the data folder or a failure. There is no event loop: posted tasks run
 * only when the test calls for them.
 */
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "shell/host.h"

// A desktop that only remembers what it was told.
namespace tolvan::test {

struct FakeWindow final : shell::HostWindow {
    bool visible = false;
    bool focused = false;
    bool minimized = false;
    bool maximized = false;
    bool dragged = false;
    std::string title;
    shell::Size content_size;
    shell::Point position;
    std::vector<std::string> loads;
    std::vector<std::string> scripts;

    void show() override { visible = true; }
    // A hidden window loses the focus too, and showing it again does not bring it back.
    void hide() override { visible = focused = false; }
    void unminimize() override { minimized = false; }
    // Takes effect only on a window that is shown and not minimized, so a caller that focuses
    // before show or unminimize is found out.
    void focus() override { focused = visible && !minimized; }
    bool is_visible() override { return visible; }
    void set_title(const std::string& text) override { title = text; }
    shell::Size size() override { return content_size; }
    void set_size(shell::Size wanted) override { content_size = wanted; }
    void move_to(shell::Point top_left) override { position = top_left; }
    void start_dragging() override { dragged = true; }
    void toggle_maximized() override { maximized = !maximized; }
    void load(const std::string& url) override { loads.push_back(url); }
    void evaluate(const std::string& script) override { scripts.push_back(script); }
};

class FakeHost : public shell::Host {
  public:
    // By label, and not owned: an entry dangles once the shell has destroyed its window.
    std::map<std::string, FakeWindow*> windows;
    // The script given with the window created last.
    std::string page_script;
    shell::Screen screen{.work_area = {{0, 0}, {1440, 900}}};
    shell::Menu menu;
    std::optional<shell::TrayIcon> tray_icon;
    std::string clipboard;
    std::vector<shell::HostNotification> notifications;
    std::vector<Path> watched;
    // A test calls this to play a file change; it is empty until a watcher has been created.
    shell::FileChangeHandler on_file_change;
    std::optional<Path> data_folder;
    bool stopped = false;
    // When set, the menu and the file watcher fail with it.
    std::optional<std::string> failure;

    // The test's thread stands for the main one.
    void run_posted_tasks();

    // Returns as soon as the listener is ready, where a real desktop would stay in its loop until
    // stopped.
    void run(shell::HostListener& listener) override { listener.ready(); }
    void stop() override { stopped = true; }
    void post(Task task) override;
    Result<std::unique_ptr<shell::HostWindow>> create_window(const shell::WindowDefinition& definition,
                                                             const std::string& script) override;
    // The same screen for every point.
    shell::Screen screen_at(shell::Point) override { return screen; }
    Result<> set_menu(const shell::Menu& model) override;
    Result<> set_tray_icon(const shell::TrayIcon& icon) override;
    void write_clipboard(const std::string& text) override { clipboard = text; }
    void show_notification(const shell::HostNotification& shown) override { notifications.push_back(shown); }
    Result<std::unique_ptr<shell::FileWatcher>> create_file_watcher(shell::FileChangeHandler handler) override;
    std::optional<Path> data_directory() override { return data_folder; }

  private:
    // Guards only the posted tasks, which may come from other threads. The public members have no
    // lock.
    std::mutex lock_;
    std::deque<Task> posted_;
};

}  // namespace tolvan::test
