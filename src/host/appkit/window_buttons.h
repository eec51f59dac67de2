#pragma once

#include "host/appkit/objects.h"

namespace tolvan::appkit {

// AppKit puts the three buttons back whenever it lays the title bar out, so this has to be repeated. It changes
// nothing when they are in place.
void place_window_buttons(Id window, shell::Point place);

}  // namespace tolvan::appkit
