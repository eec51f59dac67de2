/*
 * Builds the three round window buttons and paints them by hand. make_window_buttons goes through
 * BUTTONS, whose entries supply the name, action, colour and sign, and make_button turns each into
 * a GtkButton stripped of its theme. The draw handler reads the window's activity and the hover
 * state afresh each time, so the handlers that notice a change only ask for a redraw. The handlers
 * also keep references to entries of BUTTONS, which must therefore stay in static storage.
 */
#include "host/gtk/window_buttons.h"

#include <array>
#include <numbers>

#include "host/gtk/objects.h"
#include "host/gtk/pixels.h"
#include "shell/window_definition.h"

namespace tolvan::gtk {
namespace {

constexpr double RADIUS = 6;
// From one button's centre to the next; each button takes clicks in a square of this size.
constexpr int PITCH = 20;
// From the place that the window's definition names.
constexpr shell::Point FIRST_CENTRE{RADIUS, shell::BUTTONS_DROP};

// The fill while the window is inactive and the pointer is elsewhere; otherwise a button has its
// own colour.
constexpr GdkRGBA RESTING{1, 1, 1, 0.2};
constexpr GdkRGBA INK{0, 0, 0, 0.6};

struct Stroke {
    shell::Point from;
    shell::Point to;
};

struct Button {
    const char* name;
    void (*act)(GtkWindow*);
    GdkRGBA colour;
    // Shown under the pointer; measured from the centre.
    std::array<Stroke, 2> sign;
};

constexpr Button BUTTONS[] = {
    {"Close", gtk_window_close, {1, 0.37, 0.34, 1}, {{{{-2.5, -2.5}, {2.5, 2.5}}, {{-2.5, 2.5}, {2.5, -2.5}}}}},
    {"Minimize", gtk_window_iconify, {1, 0.74, 0.18, 1}, {{{{-3, 0}, {0, 0}}, {{0, 0}, {3, 0}}}}},
    {"Zoom", toggle_maximized, {0.16, 0.78, 0.25, 1}, {{{{-3, 0}, {3, 0}}, {{0, -3}, {0, 3}}}}},
};

void draw(cairo_t* canvas, const Button& button, bool window_is_active, bool is_hovered) {
    // Puts the origin at the centre of the square, 10 pixels in from each side, so that the signs'
    // offsets apply as they stand.
    cairo_translate(canvas, PITCH / 2.0, PITCH / 2.0);
    gdk_cairo_set_source_rgba(canvas, window_is_active || is_hovered ? &button.colour : &RESTING);
    cairo_arc(canvas, 0, 0, RADIUS, 0, 2 * std::numbers::pi);
    cairo_fill(canvas);
    if (!is_hovered) return;

    gdk_cairo_set_source_rgba(canvas, &INK);
    cairo_set_line_width(canvas, 1.3);
    cairo_set_line_cap(canvas, CAIRO_LINE_CAP_ROUND);
    // Both lines join one path and are stroked together. Stroked apart, the translucent ink would
    // be darker where they cross.
    for (const auto& [from, to] : button.sign) {
        cairo_move_to(canvas, from.x, from.y);
        cairo_line_to(canvas, to.x, to.y);
    }
    cairo_stroke(canvas);
}

GtkWidget* make_button(GtkWindow* window, const Button& button, const ShowMenu& show_menu) {
    GtkWidget* widget = gtk_button_new();
    // A click leaves the keyboard focus where it was.
    gtk_widget_set_can_focus(widget, false);
    gtk_widget_set_size_request(widget, PITCH, PITCH);
    atk_object_set_name(gtk_widget_get_accessible(widget), button.name);

    // The style context holds its own reference to the provider, which lives on after `unthemed`
    // is gone.
    const Owned<GtkCssProvider> unthemed(gtk_css_provider_new());
    gtk_css_provider_load_from_data(unthemed.get(), "button { all: unset; }", -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(unthemed.get()),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);

    connect(widget, "draw", [window, &button](GtkWidget* drawn, cairo_t* canvas) {
        draw(canvas, button, gtk_window_is_active(window), gtk_widget_get_state_flags(drawn) & GTK_STATE_FLAG_PRELIGHT);
        // True ends the signal here, so GTK's own drawing of the button does not follow.
        return true;
    });
    connect(widget, "state-flags-changed", [](GtkWidget* changed, GtkStateFlags) { gtk_widget_queue_draw(changed); });
    connect(window, "notify::is-active", [widget](GtkWindow*, GParamSpec*) { gtk_widget_queue_draw(widget); });
    connect(widget, "clicked", [window, &button](GtkButton*) { button.act(window); });
    // The menu is given the whole row to open under, not the one button. Other presses return
    // false and go on to GTK, which makes clicks of them.
    connect(widget, "button-press-event", [show_menu](GtkWidget* pressed, GdkEvent* press) {
        const bool asks_for_menu = gdk_event_triggers_context_menu(press);
        if (asks_for_menu) show_menu(gtk_widget_get_parent(pressed));
        return asks_for_menu;
    });
    return widget;
}

}  // namespace

void toggle_maximized(GtkWindow* window) {
    (gtk_window_is_maximized(window) ? gtk_window_unmaximize : gtk_window_maximize)(window);
}

GtkWidget* make_window_buttons(GtkWindow* window, shell::Point place, const ShowMenu& show_menu) {
    GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
    for (const Button& button : BUTTONS) gtk_container_add(GTK_CONTAINER(row), make_button(window, button, show_menu));
    // The default alignment would stretch the row over the whole overlay.
    gtk_widget_set_halign(row, GTK_ALIGN_START);
    gtk_widget_set_valign(row, GTK_ALIGN_START);
    // A place at x = 20 gives a margin of 20 + 6 - 10 = 16. The first circle then has its centre
    // at 26 and its left edge at 20, on the place itself.
    gtk_widget_set_margin_start(row, whole_pixels(place.x + FIRST_CENTRE.x - PITCH / 2.0));
    gtk_widget_set_margin_top(row, whole_pixels(place.y + FIRST_CENTRE.y - PITCH / 2.0));
    return row;
}

}  // namespace tolvan::gtk
