#include "main/windows/windows.h"

#include <algorithm>

#include "base/clock.h"
#include "shell/window_operations.h"

namespace tolvan {
namespace {

using shell::TrayEvent;
using shell::WindowEvent;

constexpr double PANEL_WIDTH = 420;
constexpr double PANEL_LOWEST = 160;
constexpr double PANEL_TALLEST = 720;
constexpr std::uint64_t REOPEN_AFTER_MS = 300;

std::uint64_t LAST_PANEL_BLUR = 0;

// Pressing the tray icon takes the focus from an open panel, which hides it; the release must not open it again.
// A blur in the future only means that the clock was set back.
bool just_blurred() {
    const auto now = wall_milliseconds();
    return now >= LAST_PANEL_BLUR && now - LAST_PANEL_BLUR < REOPEN_AFTER_MS;
}

void toggle_panel(shell::App& app) {
    if (window_is_visible(app, PANEL_WINDOW)) return window_hide(app, PANEL_WINDOW);
    if (just_blurred()) return;
    window_move_to_tray(app, PANEL_WINDOW);
    window_show(app, PANEL_WINDOW);
    window_set_focus(app, PANEL_WINDOW);
}

}  // namespace

void on_window_event(shell::App& app, std::string_view label, WindowEvent event) {
    if (event == WindowEvent::close_requested) window_hide(app, label);
    if (event == WindowEvent::focus_lost && label == PANEL_WINDOW) {
        LAST_PANEL_BLUR = wall_milliseconds();
        window_hide(app, label);
    }
}

void on_tray_event(shell::App& app, const TrayEvent& event) {
    if (event.kind == TrayEvent::Kind::double_click) return;
    app.tray_rectangle = event.icon;
    if (event.kind == TrayEvent::Kind::release && event.button == TrayEvent::Button::left) toggle_panel(app);
}

void cmd_panel_height(shell::App& app, double height) {
    window_set_size(app, PANEL_WINDOW, {PANEL_WIDTH, std::clamp(height, PANEL_LOWEST, PANEL_TALLEST)});
    if (window_is_visible(app, PANEL_WINDOW)) window_move_to_tray(app, PANEL_WINDOW);
}

void show_main(shell::App& app) {
    window_unminimize(app, MAIN_WINDOW);
    window_show(app, MAIN_WINDOW);
    window_set_focus(app, MAIN_WINDOW);
}

void open_in_main(shell::App& app, OpenTarget target) {
    window_hide(app, PANEL_WINDOW);
    show_main(app);
    app.emit_to(MAIN_WINDOW, "open", std::move(target));
}

}  // namespace tolvan
