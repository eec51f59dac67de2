/*
 * Keeps a copy of the application menu, filtered for this platform, and offers it in two ways: as
 * key presses matched against shortcuts, and as a popup built anew on each request. Both end in
 * the same dispatch, which edits through the web view, acts on its window, or hands the item's id
 * to the listener. Setting a menu replaces the stored one, so later key presses and popups see the
 * new items.
 */
#include "host/gtk/app_menu.h"

#include <algorithm>
#include <utility>

#include "base/this_process.h"
#include "host/gtk/event_loop.h"
#include "host/gtk/objects.h"

namespace tolvan::gtk {
namespace {

using shell::MenuItem;
using shell::MenuRole;

bool needs_a_mac(const MenuItem& item) {
    return item.role == MenuRole::services || item.role == MenuRole::hide_others || item.role == MenuRole::show_all;
}

bool are_separators(const MenuItem& first, const MenuItem& second) {
    return first.role == MenuRole::separator && second.role == MenuRole::separator;
}

// Control is left out: run_shortcut demands it or Meta beforehand, and make_item adds it for
// display.
guint modifiers_of(const shell::Shortcut& shortcut) {
    return (shortcut.shift ? GDK_SHIFT_MASK : 0) | (shortcut.option ? GDK_MOD1_MASK : 0);
}

// Under a layout with another alphabet, a shortcut goes by the Latin letter on the same key.
guint latin_key(const GdkEventKey& key) {
    constexpr guint LAST_LATIN = 0xff;
    constexpr int MOST_LAYOUTS = 4;
    GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_window_get_display(key.window));
    guint value = key.keyval;
    // A Latin-1 value skips the loop. Cyrillic es, 0x6d3, enters it, and the same hardware key is
    // translated under layouts 0 to 3 until one gives 0xff or less, such as c, 0x63.
    for (int layout = 0; value > LAST_LATIN && layout < MOST_LAYOUTS; ++layout) {
        gdk_keymap_translate_keyboard_state(keymap, key.hardware_keycode, {}, layout, &value, nullptr, nullptr,
                                            nullptr);
    }
    // Shift or Caps Lock turns s into S, so case is folded here and Shift is compared as a
    // modifier instead. A shortcut's key has to be stored in lower case to match.
    return gdk_keyval_to_lower(value);
}

}  // namespace

AppMenu::AppMenu(shell::HostSettings settings, shell::HostListener& listener)
    : settings_(std::move(settings)), listener_(listener) {}

void AppMenu::set(const shell::Menu& menu) {
    menu_ = menu;
    for (auto& [title, items] : menu_) {
        std::erase_if(items, needs_a_mac);
        // Runs after the erasure, which can bring separators together: separator, services,
        // separator becomes two in a row, and the second is dropped.
        items.erase(std::unique(items.begin(), items.end(), are_separators), items.end());
    }
}

bool AppMenu::run_shortcut(const GdkEventKey& key, WebKitWebView* view) const {
    if (!(key.state & (GDK_META_MASK | GDK_CONTROL_MASK))) return false;
    const guint pressed = latin_key(key);
    // Lock keys are masked out, while Shift and Alt must match exactly: Ctrl+Shift+Z does not run
    // an item on Ctrl+Z.
    const guint modifiers = key.state & (GDK_SHIFT_MASK | GDK_MOD1_MASK);
    for (const auto& submenu : menu_) {
        for (const auto& item : submenu.items) {
            if (!item.shortcut || gdk_unicode_to_keyval(item.shortcut->key) != pressed) continue;
            if (modifiers_of(*item.shortcut) != modifiers) continue;
            carry_out(item, view);
            return true;
        }
    }
    return false;
}

void AppMenu::carry_out(const MenuItem& item, WebKitWebView* view) const {
    GtkWindow* window = GTK_WINDOW(gtk_widget_get_toplevel(GTK_WIDGET(view)));
    const auto edit = [view](const char* command) { webkit_web_view_execute_editing_command(view, command); };
    switch (item.role) {
        case MenuRole::own:
            return listener_.menu_item_chosen(item.id);
        case MenuRole::about:
            // With a null logo, GTK shows the default window icon, which make_host sets from the
            // settings.
            return gtk_show_about_dialog(nullptr, "program-name", settings_.name.c_str(), "version",
                                         settings_.version.c_str(), "logo", nullptr, nullptr);
        case MenuRole::quit:
            // This must not return, since no break keeps control from running on into undo.
            end_process(0);
        case MenuRole::undo:
            return edit(WEBKIT_EDITING_COMMAND_UNDO);
        case MenuRole::redo:
            return edit(WEBKIT_EDITING_COMMAND_REDO);
        case MenuRole::cut:
            return edit(WEBKIT_EDITING_COMMAND_CUT);
        case MenuRole::copy:
            return edit(WEBKIT_EDITING_COMMAND_COPY);
        case MenuRole::paste:
            return edit(WEBKIT_EDITING_COMMAND_PASTE);
        case MenuRole::select_all:
            return edit(WEBKIT_EDITING_COMMAND_SELECT_ALL);
        case MenuRole::hide:
        case MenuRole::minimize:
            return gtk_window_iconify(window);
        case MenuRole::close_window:
            return gtk_window_close(window);
        default:
            return;
    }
}

GtkWidget* AppMenu::make_item(const MenuItem& item, WebKitWebView* view) const {
    if (item.role == MenuRole::separator) return gtk_separator_menu_item_new();
    GtkWidget* widget = gtk_menu_item_new_with_label(item.text.c_str());
    if (item.shortcut) {
        // Only draws the shortcut beside the text; the key press itself is handled by
        // run_shortcut.
        gtk_accel_label_set_accel(GTK_ACCEL_LABEL(gtk_bin_get_child(GTK_BIN(widget))), item.shortcut->key,
                                  static_cast<GdkModifierType>(GDK_CONTROL_MASK | modifiers_of(*item.shortcut)));
    }
    // The item is copied, so an open popup does not depend on the stored menu, which set may
    // replace. This object and the view are held by pointer and must outlive the popup.
    connect(widget, "activate", [this, item, view](GtkMenuItem*) { carry_out(item, view); });
    return widget;
}

void AppMenu::pop_up(GtkWidget* under, WebKitWebView* view) const {
    GtkWidget* popup = gtk_menu_new();
    for (const auto& [title, items] : menu_) {
        GtkWidget* list = gtk_menu_new();
        for (const auto& item : items) gtk_menu_shell_append(GTK_MENU_SHELL(list), make_item(item, view));
        GtkWidget* heading = gtk_menu_item_new_with_label(title.c_str());
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(heading), list);
        gtk_menu_shell_append(GTK_MENU_SHELL(popup), heading);
    }
    gtk_menu_attach_to_widget(GTK_MENU(popup), under, nullptr);
    // The chosen item is activated after the menu has closed.
    connect(popup, "deactivate", [](GtkWidget* closed) { post_task([closed] { gtk_widget_destroy(closed); }); });
    gtk_widget_show_all(popup);
    gtk_menu_popup_at_widget(GTK_MENU(popup), under, GDK_GRAVITY_SOUTH_WEST, GDK_GRAVITY_NORTH_WEST, nullptr);
}

}  // namespace tolvan::gtk
