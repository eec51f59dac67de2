/*
 * Converts the shell's sizes, rectangles and images into those of GTK and back, and draws the
 * outlined form of an image through cairo.
 */
#include "host/gtk/pixels.h"

#include <cmath>
#include <numbers>

namespace tolvan::gtk {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

// Halves go away from zero: 10.5 becomes 11 and -10.5 becomes -11.
int whole_pixels(double points) { return static_cast<int>(std::lround(points)); }

shell::Rect rect_from(const GdkRectangle& rectangle) {
    return {{static_cast<double>(rectangle.x), static_cast<double>(rectangle.y)},
            {static_cast<double>(rectangle.width), static_cast<double>(rectangle.height)}};
}

Owned<GdkPixbuf> pixbuf_from(const shell::Image& image) {
    const auto* bytes = reinterpret_cast<const guchar*>(image.rgba.data());
    // The pixels are not copied and no release function is given, so the image's bytes must
    // outlive the pixbuf.
    return Owned<GdkPixbuf>(gdk_pixbuf_new_from_data(bytes, GDK_COLORSPACE_RGB, true, 8, image.width, image.height,
                                                     image.width * 4, nullptr, nullptr));
}

Owned<GdkPixbuf> outlined_pixbuf_from(const shell::Image& image) {
    constexpr int DIRECTIONS = 8;
    constexpr double EDGE = 1.75;

    const Surface shape(gdk_cairo_surface_create_from_pixbuf(pixbuf_from(image).get(), 1, nullptr));
    const Surface outlined(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(outlined.get()));

    cairo_set_source_rgba(canvas.get(), 0, 0, 0, 0.55);
    for (int direction = 0; direction < DIRECTIONS; ++direction) {
        const double angle = 2 * std::numbers::pi * direction / DIRECTIONS;
        // Only the shape's alpha counts. Direction 1 is 45 degrees, a shift of about 1.24 pixels
        // both ways. Where two copies overlap, the opacity grows from 0.55 to about 0.8, and what
        // falls outside the image's size is cut off.
        cairo_mask_surface(canvas.get(), shape.get(), EDGE * std::cos(angle), EDGE * std::sin(angle));
    }
    // Drawn last, to cover the dark copies everywhere but at the edge.
    cairo_set_source_rgb(canvas.get(), 1, 1, 1);
    cairo_mask_surface(canvas.get(), shape.get(), 0, 0);
    return Owned<GdkPixbuf>(gdk_pixbuf_get_from_surface(outlined.get(), 0, 0, image.width, image.height));
}

}  // namespace tolvan::gtk
