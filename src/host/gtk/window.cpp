/*
 * Builds a top-level GTK window around a web view and wraps it as a shell::HostWindow.
 * make_window() applies the definition, places the view either directly or under overlaid buttons,
 * connects the keyboard and window events, and hands the result to Window, which destroys the GTK
 * window in its destructor. The handlers keep references to the menu and the listener, so both
 * must outlive the window. Key handlers run in the order in which they were connected, until one
 * returns true.
 */
#include "host/gtk/window.h"

#include "host/gtk/activation.h"
#include "host/gtk/objects.h"
#include "host/gtk/pixels.h"
#include "host/gtk/window_buttons.h"
#include "host/gtk/window_frame.h"

namespace tolvan::gtk {
namespace {

class Window : public shell::HostWindow {
  public:
    Window(GtkWindow* window, WebKitWebView* view, const shell::WindowDefinition& definition)
        : window_(window), view_(view), resizable_(definition.resizable) {
        // Named with its class because a virtual call in a constructor would not reach an override
        // in a derived class anyway.
        Window::set_size(definition.size);
    }
    ~Window() override { gtk_widget_destroy(GTK_WIDGET(window_)); }

    void show() override { gtk_widget_show(GTK_WIDGET(window_)); }
    void unminimize() override { gtk_window_deiconify(window_); }
    void focus() override { activate(window_); }
    bool is_visible() override { return gtk_widget_get_visible(GTK_WIDGET(window_)); }
    void set_title(const std::string& title) override { gtk_window_set_title(window_, title.c_str()); }
    shell::Size size() override { return size_; }
    void move_to(shell::Point place) override {
        gtk_window_move(window_, whole_pixels(place.x), whole_pixels(place.y));
    }
    void toggle_maximized() override { gtk::toggle_maximized(window_); }
    void load(const std::string& url) override { webkit_web_view_load_uri(view_, url.c_str()); }

    void hide() override {
        if (!is_visible()) return;
        // The window manager forgets where a hidden window was.
        int x = 0;
        int y = 0;
        gtk_window_get_position(window_, &x, &y);
        gtk_widget_hide(GTK_WIDGET(window_));
        // GTK keeps a position set on a hidden window and asks for it when the window is shown
        // again. It has to be read before hiding.
        gtk_window_move(window_, x, y);
    }

    void set_size(shell::Size size) override {
        size_ = size;
        const int width = whole_pixels(size.width);
        const int height = whole_pixels(size.height);
        if (!resizable_) {
            // A window that GTK itself holds fixed could never become smaller than its page.
            GdkGeometry fixed{.min_width = width, .min_height = height, .max_width = width, .max_height = height};
            // Equal least and greatest sizes keep the user from resizing. They are renewed before
            // the resize, as the old ones would hold a window of 400 by 300 at that size when 500
            // by 200 is asked for.
            gtk_window_set_geometry_hints(window_, nullptr, &fixed,
                                          static_cast<GdkWindowHints>(GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE));
        }
        gtk_window_resize(window_, width, height);
    }

    void start_dragging() override {
        GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
        GdkModifierType held{};
        int x = 0;
        int y = 0;
        // Asks for the state of the button at this moment, in coordinates of the root window,
        // which the drag below expects.
        gdk_window_get_device_position(gdk_get_default_root_window(), pointer, &x, &y, &held);
        // After a quick click the page's request arrives when the button is already up.
        if (held & GDK_BUTTON1_MASK) gtk_window_begin_move_drag(window_, GDK_BUTTON_PRIMARY, x, y, GDK_CURRENT_TIME);
    }

    void evaluate(const std::string& script) override {
        // With no callback, the script's result and its errors are dropped.
        webkit_web_view_evaluate_javascript(view_, script.data(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                            nullptr, nullptr, nullptr);
    }

  private:
    GtkWindow* const window_;
    WebKitWebView* const view_;
    const bool resizable_;
    // The size last asked for, before rounding. Resizing by the user does not change it.
    shell::Size size_;
};

void apply(const shell::WindowDefinition& definition, GtkWindow* window, WebKitWebView* view) {
    gtk_window_set_role(window, definition.label.c_str());
    gtk_window_set_title(window, definition.title.c_str());
    gtk_window_set_decorated(window, definition.decorations);
    gtk_window_set_keep_above(window, definition.always_on_top);
    gtk_window_set_skip_taskbar_hint(window, definition.skip_taskbar);
    gtk_window_set_skip_pager_hint(window, definition.skip_taskbar);
    if (const auto& least = definition.minimum_size) {
        // Set on the view, since a window cannot become smaller than what its child requests.
        gtk_widget_set_size_request(GTK_WIDGET(view), whole_pixels(least->width), whole_pixels(least->height));
    }
    if (definition.background) paint_background(window, *definition.background);
    if (definition.transparent) {
        // The visual has to be chosen before the window is realized. Without one that has alpha
        // the call gets null, which leaves the default.
        gtk_widget_set_visual(GTK_WIDGET(window), gdk_screen_get_rgba_visual(gtk_window_get_screen(window)));
        // Keeps the theme from painting a background behind the transparent page.
        gtk_widget_set_app_paintable(GTK_WIDGET(window), true);
    }
}

// The page fills the window, under its buttons. F10 or a right click on those shows the app menu.
GtkWidget* with_overlaid_frame(GtkWindow* window, WebKitWebView* view, const shell::WindowDefinition& definition,
                               const AppMenu& menu) {
    GtkWidget* layers = gtk_overlay_new();
    const auto show_menu = [&menu, view](GtkWidget* under) { menu.pop_up(under, view); };
    // `overlay_buttons` must hold a value here; make_window() checks that before it calls.
    GtkWidget* buttons = make_window_buttons(window, *definition.overlay_buttons, show_menu);
    remove_title_bar(window);
    gtk_container_add(GTK_CONTAINER(layers), GTK_WIDGET(view));
    gtk_overlay_add_overlay(GTK_OVERLAY(layers), buttons);
    if (definition.resizable) add_resize_handles(window, GTK_OVERLAY(layers));
    connect(window, "key-press-event", [show_menu, buttons](GtkWidget*, GdkEventKey* key) {
        if (key->keyval == GDK_KEY_F10) show_menu(buttons);
        // True stops the key. This handler is connected before those in make_window(), so F10
        // reaches neither the shortcuts nor the page.
        return key->keyval == GDK_KEY_F10;
    });
    return layers;
}

// Super stands for Command, which a page knows as `metaKey`.
bool add_meta_to_super(GtkWidget*, GdkEventKey* key) {
    // Changes the event itself, so that the handlers after this one and the page see the added
    // modifier. Returning false lets the key go on to them.
    if (key->state & (GDK_SUPER_MASK | GDK_MOD4_MASK)) key->state |= GDK_META_MASK;
    return false;
}

void report_events(GtkWindow* window, const std::string& label, shell::HostListener& listener) {
    connect(window, "delete-event", [label, &listener](GtkWidget*, GdkEvent*) {
        listener.close_requested(label);
        // True keeps GTK from destroying the window, which stays until its Window object is
        // deleted.
        return true;
    });
    connect(window, "notify::is-active", [label, &listener](GtkWindow* changed, GParamSpec*) {
        listener.focus_changed(label, gtk_window_is_active(changed));
    });
}

}  // namespace

std::unique_ptr<shell::HostWindow> make_window(const shell::WindowDefinition& definition, WebKitWebView* view,
                                               const AppMenu& menu, shell::HostListener& listener) {
    GtkWindow* window = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
    apply(definition, window, view);

    GtkWidget* content =
        definition.overlay_buttons ? with_overlaid_frame(window, view, definition, menu) : GTK_WIDGET(view);
    gtk_container_add(GTK_CONTAINER(window), content);
    // Shows the content only. The window itself stays hidden until show() is called.
    gtk_widget_show_all(content);
    gtk_widget_grab_focus(GTK_WIDGET(view));

    connect(window, "key-press-event", add_meta_to_super);
    connect(window, "key-release-event", add_meta_to_super);
    // Connected after add_meta_to_super, so that shortcuts are matched with Meta already set. A
    // key taken here does not reach the page.
    connect(window, "key-press-event",
            [&menu, view](GtkWidget*, GdkEventKey* key) { return menu.run_shortcut(*key, view); });
    report_events(window, definition.label, listener);
    return std::make_unique<Window>(window, view, definition);
}

}  // namespace tolvan::gtk
