#pragma once

#include <gtk/gtk.h>

#include "host/gtk/objects.h"
#include "shell/host.h"

namespace tolvan::gtk {

// Shown while it is kept. On a desktop without a tray it waits for one to appear.
Owned<GtkStatusIcon> make_tray_icon(const shell::TrayIcon& icon, shell::HostListener& listener);

}  // namespace tolvan::gtk
