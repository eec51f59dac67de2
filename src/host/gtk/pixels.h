#pragma once

#include <gtk/gtk.h>

#include "host/gtk/objects.h"
#include "shell/geometry.h"
#include "shell/image.h"

namespace tolvan::gtk {

int whole_pixels(double points);

shell::Rect rect_from(const GdkRectangle& rectangle);

Owned<GdkPixbuf> pixbuf_from(const shell::Image& image);

// The image's shape in white with a dark edge, which reads on a bar of any colour.
Owned<GdkPixbuf> outlined_pixbuf_from(const shell::Image& image);

}  // namespace tolvan::gtk
