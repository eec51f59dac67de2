#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/files.h"
#include "base/result.h"
#include "base/thread.h"
#include "shell/file_watcher.h"
#include "shell/geometry.h"
#include "shell/image.h"
#include "shell/menu.h"
#include "shell/tray.h"
#include "shell/window_definition.h"

// The one seam to a desktop. A host draws and reports; it decides nothing.
// Everything here happens on the main thread unless it says otherwise. All text is UTF-8.
namespace tolvan::shell {

struct ServedFile {
    std::string bytes;
    std::string_view content_type;
};

// What a page posted to `MESSAGE_HANDLER`.
struct PageMessage {
    std::string window;
    // Of the sending frame; of the whole view where the engine does not tell frames apart.
    std::string url;
    // False only when the engine says so. The core does not depend on it.
    bool from_top_frame = true;
    // Empty when something other than a text was posted.
    std::string text;
};

// Settles the promise of that one `postMessage` with a text. The core calls it once, at once or much later, and
// copies and destroys it on the main thread only. After the page has gone it does nothing.
using PageReply = std::function<void(const std::string& text)>;

struct HostNotification {
    std::string title;
    std::string body;
    // Not shown; handed back as it is when the notification is clicked.
    std::string extra;
};

// What a host tells the core. Windows are named by their labels.
class HostListener {
  public:
    virtual ~HostListener() = default;

    // Once, when the event loop has started.
    virtual void ready() = 0;

    // A request under `PAGE_SCHEME`, by its whole address. An error fails the request.
    virtual Result<ServedFile> file_requested(std::string_view url) = 0;
    virtual void message_posted(const PageMessage& message, PageReply reply) = 0;
    // Asked for every frame. A request for a new window is always refused.
    virtual bool may_navigate(std::string_view url) = 0;
    virtual void web_process_ended(std::string_view window) = 0;

    // The host never closes a window itself.
    virtual void close_requested(std::string_view window) = 0;
    virtual void focus_changed(std::string_view window, bool focused) = 0;
    virtual void tray_used(const TrayEvent& event) = 0;
    virtual void menu_item_chosen(std::string_view id) = 0;
    // The Dock icon was clicked.
    virtual void reopen_requested() = 0;
    virtual void notification_clicked(std::string_view extra) = 0;
};

// A window with its web view.
class HostWindow {
  public:
    virtual ~HostWindow() = default;

    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void unminimize() = 0;
    // Brings the application forward too.
    virtual void focus() = 0;
    virtual bool is_visible() = 0;
    virtual void set_title(const std::string& title) = 0;

    // Of the content. `size` answers what was last set, even before the system has caught up.
    virtual Size size() = 0;
    virtual void set_size(Size size) = 0;
    virtual void move_to(Point top_left) = 0;
    // Follows the pointer while the button that is down now stays down.
    virtual void start_dragging() = 0;
    virtual void toggle_maximized() = 0;

    // Loads afresh, also when the address is the one shown or the web process has ended.
    virtual void load(const std::string& url) = 0;
    virtual void evaluate(const std::string& script) = 0;
};

class Host {
  public:
    virtual ~Host() = default;

    // Runs the event loop until `stop`. The standard Quit item does not come back here: it ends the process.
    virtual void run(HostListener& listener) = 0;
    virtual void stop() = 0;
    // From any thread, also before `run`. Tasks run on the main thread, in the order posted, never inside this call.
    virtual void post(Task task) = 0;

    // Hidden and empty. `page_script` runs in the top frame of every page, before the page's own scripts.
    virtual Result<std::unique_ptr<HostWindow>> create_window(const WindowDefinition& definition,
                                                              const std::string& page_script) = 0;
    // The screen that holds the point, or else the nearest.
    virtual Screen screen_at(Point point) = 0;

    virtual Result<> set_menu(const Menu& menu) = 0;
    // A desktop that has no tray is no failure.
    virtual Result<> set_tray_icon(const TrayIcon& icon) = 0;
    virtual void write_clipboard(const std::string& text) = 0;
    virtual void show_notification(const HostNotification& notification) = 0;
    virtual Result<std::unique_ptr<FileWatcher>> create_file_watcher(FileChangeHandler handler) = 0;

    // This application's own folder, named after its identifier; it may not exist yet. From any thread.
    virtual std::optional<Path> data_directory() = 0;
};

struct HostSettings {
    std::string identifier;
    std::string name;
    std::string version;
    Image window_icon;
};

// Defined by the host that the build picks.
Result<std::unique_ptr<Host>> make_host(const HostSettings& settings);

}  // namespace tolvan::shell
