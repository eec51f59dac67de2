/*
 * Makes a status icon and passes its button events to the listener, with the icon's place on the
 * screen where that is known. The listener is held by reference and must outlive the icon.
 */
#include "host/gtk/tray_icon.h"

#include "host/gtk/pixels.h"

// GtkStatusIcon's successors tell neither where the icon is nor when a button goes down and up.
G_GNUC_BEGIN_IGNORE_DEPRECATIONS

namespace tolvan::gtk {
namespace {

using shell::TrayEvent;

TrayEvent::Kind kind_of(const GdkEventButton& event) {
    if (event.type == GDK_BUTTON_PRESS) return TrayEvent::Kind::press;
    // A triple click also counts as a double click.
    return event.type == GDK_BUTTON_RELEASE ? TrayEvent::Kind::release : TrayEvent::Kind::double_click;
}

TrayEvent::Button button_of(const GdkEventButton& event) {
    if (event.button == GDK_BUTTON_PRIMARY) return TrayEvent::Button::left;
    return event.button == GDK_BUTTON_SECONDARY ? TrayEvent::Button::right : TrayEvent::Button::middle;
}

}  // namespace

Owned<GtkStatusIcon> make_tray_icon(const shell::TrayIcon& icon, shell::HostListener& listener) {
    // The status icon keeps the pixbuf after `pixels` is gone. The one from pixbuf_from() only
    // borrows its bytes, so the image must last as long as the icon.
    const auto pixels = icon.is_template ? outlined_pixbuf_from(icon.image) : pixbuf_from(icon.image);
    Owned<GtkStatusIcon> status_icon(gtk_status_icon_new_from_pixbuf(pixels.get()));
    gtk_status_icon_set_title(status_icon.get(), icon.tooltip.c_str());
    gtk_status_icon_set_tooltip_text(status_icon.get(), icon.tooltip.c_str());

    const auto report = [&listener](GtkStatusIcon* clicked, GdkEventButton* event) {
        GdkRectangle place{};
        const bool is_placed = gtk_status_icon_get_geometry(clicked, nullptr, &place, nullptr);
        listener.tray_used({.kind = kind_of(*event),
                            .button = button_of(*event),
                            .icon = is_placed ? std::optional(rect_from(place)) : std::nullopt});
        // True ends the handling here, before GTK goes on to its own activate and popup-menu
        // signals.
        return true;
    };
    connect(status_icon.get(), "button-press-event", report);
    connect(status_icon.get(), "button-release-event", report);
    return status_icon;
}

}  // namespace tolvan::gtk

G_GNUC_END_IGNORE_DEPRECATIONS
