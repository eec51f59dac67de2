#pragma once

#include <gtk/gtk.h>

#include <functional>

#include "shell/geometry.h"

namespace tolvan::gtk {

using ShowMenu = std::function<void(GtkWidget* under)>;

void toggle_maximized(GtkWindow* window);

// Close, minimise and zoom, as three round buttons for an overlay. A right click on them calls `show_menu`.
GtkWidget* make_window_buttons(GtkWindow* window, shell::Point place, const ShowMenu& show_menu);

}  // namespace tolvan::gtk
