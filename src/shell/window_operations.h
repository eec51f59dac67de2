#pragma once

#include <string>
#include <string_view>

#include "shell/app.h"

// From any thread; the work is carried to the main one. A label that names no window does nothing.
namespace tolvan::shell {

void window_show(App& app, std::string_view label);
void window_hide(App& app, std::string_view label);
void window_unminimize(App& app, std::string_view label);
void window_set_focus(App& app, std::string_view label);
void window_set_size(App& app, std::string_view label, Size size);
void window_set_title(App& app, std::string_view label, std::string title);
void webview_reload(App& app, std::string_view label);

// Waits for the main thread's answer.
bool window_is_visible(App& app, std::string_view label);

// Places the window by the tray icon, as `place_by_icon` says. Does nothing before the icon has been seen.
void window_move_to_tray(App& app, std::string_view label);

}  // namespace tolvan::shell
