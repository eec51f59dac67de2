#pragma once

#include <gtk/gtk.h>

#include "shell/window_definition.h"

namespace tolvan::gtk {

// Takes the title bar away and leaves the shadow, where the desktop draws one.
void remove_title_bar(GtkWindow* window);

// In place of the theme's colour, which would show until the page first draws.
void paint_background(GtkWindow* window, shell::Colour colour);

// Lays invisible handles along the edges of the window's content, by which the person resizes it.
void add_resize_handles(GtkWindow* window, GtkOverlay* content);

}  // namespace tolvan::gtk
