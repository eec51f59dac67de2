#include "host/gtk/activation.h"

// Kept to this file: the X headers define macros with everyday names.
#include <gdk/gdkx.h>

namespace tolvan::gtk {

void activate(GtkWindow* window) {
    if (!gtk_widget_get_visible(GTK_WIDGET(window))) return;
    GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window));
    // A window manager turns down a request that is dated before the person's last input elsewhere.
    const guint32 now = GDK_IS_X11_WINDOW(surface) ? gdk_x11_get_server_time(surface) : GDK_CURRENT_TIME;
    gtk_window_present_with_time(window, now);
}

}  // namespace tolvan::gtk
