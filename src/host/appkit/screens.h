#pragma once

#include "host/appkit/objects.h"

// AppKit measures upwards from the foot of the first screen, the shell downwards from its top.
namespace tolvan::appkit {

shell::Rect shell_rect(Rect on_screen);
Point native_point(shell::Point on_screen);

// The screen that holds the point, or else the nearest.
shell::Screen nearest_screen(shell::Point point);

}  // namespace tolvan::appkit
