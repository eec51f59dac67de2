#pragma once

#include <gtk/gtk.h>

namespace tolvan::gtk {

// Raises a visible window and gives it the keyboard, also while the person is busy in another application.
void activate(GtkWindow* window);

}  // namespace tolvan::gtk
