#pragma once

#include "shell/app.h"

namespace tolvan {

// The body of `ui_watch_thread`. Reloads the pages when the installed page set has changed, but never under
// somebody's eyes: while a window is on screen the change waits.
[[noreturn]] void watch_installed_ui(shell::App& app);

}  // namespace tolvan
