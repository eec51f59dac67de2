#pragma once

#include "shell/geometry.h"

namespace tolvan::shell {

// Where the top-left corner of a window goes that opens from the tray icon: centred under it, or above it on a bar at
// the screen's foot, and kept inside the screen's work area; beside it where that would cover it. Never over it.
Point place_by_icon(const Rect& icon, Size window, const Screen& screen);

}  // namespace tolvan::shell
