#pragma once

#include <string_view>

#include "shell/app.h"

// When the two windows come and go. On the main thread, but for `show_main`.
namespace tolvan {

inline constexpr char MAIN_WINDOW[] = "main";
inline constexpr char PANEL_WINDOW[] = "panel";

void on_window_event(shell::App& app, std::string_view label, shell::WindowEvent event);
void on_tray_event(shell::App& app, const shell::TrayEvent& event);

void cmd_panel_height(shell::App& app, double height);

// From any thread.
void show_main(shell::App& app);

// What the main window should show, such as {"current": id}. Only its page looks inside.
using OpenTarget = Json;

void open_in_main(shell::App& app, OpenTarget target);

}  // namespace tolvan
