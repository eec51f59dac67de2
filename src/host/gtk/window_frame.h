#pragma once

#include <gtk/gtk.h>

namespace tolvan::gtk {

// Takes the title bar away and leaves the shadow, where the desktop draws one.
void remove_title_bar(GtkWindow* window);

// Lays invisible handles along the edges of the window's content, by which the person resizes it.
void add_resize_handles(GtkWindow* window, GtkOverlay* content);

}  // namespace tolvan::gtk
