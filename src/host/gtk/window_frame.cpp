/*
 * Turns a GTK window into a plain frame for its content, with no title bar, a background of a
 * given colour and strips to resize it by. remove_title_bar adds its style for the whole screen,
 * but the rules match only windows with the class `page-filled`, which it sets last.
 * paint_background styles the one window alone. add_resize_handles overlays an event box for each
 * entry of HANDLES, and a press on one starts a resize by the window manager.
 */
#include "host/gtk/window_frame.h"

#include <string>

#include "host/gtk/objects.h"

namespace tolvan::gtk {
namespace {

// Where GTK cannot draw a shadow it draws a thick border in the theme's colours instead.
constexpr char FRAME_STYLE[] =
    ".page-filled decoration { border-radius: 0; }"
    ".page-filled.solid-csd decoration { margin: 0; padding: 0; border: none; box-shadow: none; }";

constexpr int EDGE_THICKNESS = 4;
// A corner's square of 10 by 10 covers the ends of the two 4-pixel strips that meet there.
constexpr int CORNER_SIZE = 10;

// An edge has GTK_ALIGN_FILL in the direction it runs; a corner has it in neither, which is how
// make_handle tells them apart.
struct Handle {
    GdkWindowEdge edge;
    GtkAlign horizontal;
    GtkAlign vertical;
    const char* cursor;
};

// The corners come last, so that they lie on top.
constexpr Handle HANDLES[] = {
    {GDK_WINDOW_EDGE_NORTH, GTK_ALIGN_FILL, GTK_ALIGN_START, "n-resize"},
    {GDK_WINDOW_EDGE_SOUTH, GTK_ALIGN_FILL, GTK_ALIGN_END, "s-resize"},
    {GDK_WINDOW_EDGE_WEST, GTK_ALIGN_START, GTK_ALIGN_FILL, "w-resize"},
    {GDK_WINDOW_EDGE_EAST, GTK_ALIGN_END, GTK_ALIGN_FILL, "e-resize"},
    {GDK_WINDOW_EDGE_NORTH_WEST, GTK_ALIGN_START, GTK_ALIGN_START, "nw-resize"},
    {GDK_WINDOW_EDGE_NORTH_EAST, GTK_ALIGN_END, GTK_ALIGN_START, "ne-resize"},
    {GDK_WINDOW_EDGE_SOUTH_WEST, GTK_ALIGN_START, GTK_ALIGN_END, "sw-resize"},
    {GDK_WINDOW_EDGE_SOUTH_EAST, GTK_ALIGN_END, GTK_ALIGN_END, "se-resize"},
};

GtkWidget* make_handle(GtkWindow* window, const Handle& handle) {
    GtkWidget* box = gtk_event_box_new();
    const bool is_corner = handle.horizontal != GTK_ALIGN_FILL && handle.vertical != GTK_ALIGN_FILL;
    const int size = is_corner ? CORNER_SIZE : EDGE_THICKNESS;
    // This is a minimum. An edge grows beyond it in the direction that it fills.
    gtk_widget_set_size_request(box, size, size);
    gtk_widget_set_halign(box, handle.horizontal);
    gtk_widget_set_valign(box, handle.vertical);

    // The box has no GdkWindow to carry a cursor until it is realized, which has happened by the
    // time it is mapped.
    connect(box, "map", [&handle](GtkWidget* mapped) {
        const Owned<GdkCursor> cursor(gdk_cursor_new_from_name(gtk_widget_get_display(mapped), handle.cursor));
        gdk_window_set_cursor(gtk_widget_get_window(mapped), cursor.get());
    });
    connect(box, "button-press-event", [window, &handle](GtkWidget*, GdkEventButton* press) {
        // GDK reports a double click as a further event of another type, which must not start a
        // second drag.
        if (press->type != GDK_BUTTON_PRESS || press->button != GDK_BUTTON_PRIMARY) return false;
        gtk_window_begin_resize_drag(window, handle.edge, GDK_BUTTON_PRIMARY, static_cast<int>(press->x_root),
                                     static_cast<int>(press->y_root), press->time);
        return true;
    });
    return box;
}

}  // namespace

void remove_title_bar(GtkWindow* window) {
    // With a title bar widget of its own, the window is decorated by GTK and not by the window
    // manager. The box stays hidden, as GTK 3 widgets are until shown, and takes no room. This
    // belongs before the window is first shown.
    GtkWidget* never_shown = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
    gtk_window_set_titlebar(window, never_shown);

    const Owned<GtkCssProvider> style(gtk_css_provider_new());
    gtk_css_provider_load_from_data(style.get(), FRAME_STYLE, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gtk_window_get_screen(window), GTK_STYLE_PROVIDER(style.get()),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    gtk_style_context_add_class(gtk_widget_get_style_context(GTK_WIDGET(window)), "page-filled");
}

void paint_background(GtkWindow* window, shell::Colour colour) {
    // GDK wants fractions: a channel of 51 becomes 51 / 255 = 0.2.
    const GdkRGBA rgba{colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0, colour.alpha / 255.0};
    // GDK writes the numbers as CSS wants them, whatever the locale.
    const Owned<gchar, g_free> text(gdk_rgba_to_string(&rgba));
    const std::string rule = std::string("window { background-color: ") + text.get() + "; }";
    const Owned<GtkCssProvider> style(gtk_css_provider_new());
    gtk_css_provider_load_from_data(style.get(), rule.c_str(), -1, nullptr);
    // A provider added to one widget's context does not reach its children.
    gtk_style_context_add_provider(gtk_widget_get_style_context(GTK_WIDGET(window)), GTK_STYLE_PROVIDER(style.get()),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

void add_resize_handles(GtkWindow* window, GtkOverlay* content) {
    // Later overlays lie above earlier ones, so whatever is overlaid after this call covers the
    // handles and takes their presses.
    for (const Handle& handle : HANDLES) gtk_overlay_add_overlay(content, make_handle(window, handle));
}

}  // namespace tolvan::gtk
