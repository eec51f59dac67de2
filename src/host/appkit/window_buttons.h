#pragma once

#include "host/appkit/objects.h"

namespace tolvan::appkit {

// Puts the left edge of the three buttons at `place.x` and their middle at `place.y`. AppKit puts them back whenever
// it lays the title bar out, so this has to be repeated; it changes nothing when they are in place.
void place_window_buttons(Id window, shell::Point place);

}  // namespace tolvan::appkit
