#include "host/appkit/window.h"

#include <utility>

#include "host/appkit/application.h"
#include "host/appkit/dragging.h"
#include "host/appkit/native_window.h"
#include "host/appkit/screens.h"
#include "host/appkit/web_view.h"
#include "host/appkit/window_buttons.h"

namespace tolvan::appkit {
namespace {

constexpr char APPEARANCE[] = "effectiveAppearance";

class Window final : public shell::HostWindow {
  public:
    Window(const shell::WindowDefinition& definition, const std::string& page_script, shell::HostListener& listener)
        : definition_(definition), listener_(listener), view_(definition, page_script, listener) {
        tell<"setContentView:">(window_, view_);
        tell<"makeFirstResponder:">(window_, view_);
        tell<"setDelegate:">(window_, delegate_);
        // A window follows the application's light or dark, and no delegate call reports a change of it.
        tell<"addObserver:forKeyPath:options:context:">(shared_application(), delegate_, lossy_string(APPEARANCE), 0UL,
                                                        nullptr);
    }
    ~Window() override {
        tell<"removeObserver:forKeyPath:">(shared_application(), delegate_, lossy_string(APPEARANCE));
        tell<"close">(window_);
    }

    bool is_visible() override { return send<"isVisible", bool>(window_); }
    shell::Size size() override { return size_; }
    void move_to(shell::Point top_left) override { tell<"setFrameTopLeftPoint:">(window_, native_point(top_left)); }
    void start_dragging() override { dragging_.start(window_); }
    void toggle_maximized() override { tell<"zoom:">(window_, nullptr); }
    void load(const std::string& url) override { view_.load(url); }
    void evaluate(const std::string& script) override { view_.evaluate(script); }

    void show() override {
        hides_after_full_screen_ = false;
        if (send<"isHidden", bool>(shared_application())) tell<"unhideWithoutActivation">(shared_application());
        tell<"makeKeyAndOrderFront:">(window_, nullptr);
        // Ordered in front even when the activation that follows is turned down.
        if (definition_.always_on_top) tell<"orderFrontRegardless">(window_);
        place_buttons();
        renew_shadow();
    }

    void hide() override {
        if (!is_full_screen(window_)) return tell<"orderOut:">(window_, nullptr);
        // Hidden there, it would leave a black Space behind.
        hides_after_full_screen_ = true;
        tell<"toggleFullScreen:">(window_, nullptr);
    }

    void unminimize() override {
        if (send<"isMiniaturized", bool>(window_)) tell<"deminiaturize:">(window_, nullptr);
    }

    void focus() override {
        activate_application();
        tell<"makeKeyWindow">(window_);
    }

    void set_title(const std::string& title) override {
        tell<"setTitle:">(window_, lossy_string(title));
        place_buttons();
    }

    void set_size(shell::Size size) override {
        size_ = size;
        const auto top_left = shell_rect(send<"frame", Rect>(window_)).origin;
        tell<"setContentSize:">(window_, native_size(size));
        move_to(top_left);
        renew_shadow();
    }

  private:
    static Id delegate_class() {
        static const Id defined =
            define_class("TolvanWindowDelegate", class_named<"NSObject">(), {"NSWindowDelegate"},
                         {
                             method<"windowShouldClose:", &Window::should_close>(),
                             method<"windowDidBecomeKey:", &Window::became_key>(),
                             method<"windowDidResignKey:", &Window::resigned_key>(),
                             method<"windowDidResize:", &Window::laid_out>(),
                             method<"windowDidExitFullScreen:", &Window::left_full_screen>(),
                             method<"windowDidDeminiaturize:", &Window::laid_out>(),
                             method<"observeValueForKeyPath:ofObject:change:context:", &Window::appearance_changed>(),
                         });
        return defined;
    }

    bool should_close(Id) {
        listener_.close_requested(definition_.label);
        return false;
    }

    void became_key(Id) { listener_.focus_changed(definition_.label, true); }
    void resigned_key(Id) { listener_.focus_changed(definition_.label, false); }
    // AppKit puts the buttons back when it lays the title bar out anew: after a resize, a return from the Dock and a
    // change between light and dark. A pass of the event loop is far more often.
    void laid_out(Id) { place_buttons(); }
    void appearance_changed(Id, Id, Id, Id) { place_buttons(); }

    void left_full_screen(Id) {
        place_buttons();
        if (std::exchange(hides_after_full_screen_, false)) hide();
    }

    void place_buttons() const {
        if (definition_.overlay_buttons) place_window_buttons(window_, *definition_.overlay_buttons);
    }

    // A transparent window's shadow has the shape of what was painted when it was last worked out, so that waits
    // until the page has drawn at the window's new size.
    void renew_shadow() const {
        if (definition_.transparent) view_.after_next_drawing([window = window_] { tell<"invalidateShadow">(window); });
    }

    const shell::WindowDefinition definition_;
    shell::HostListener& listener_;
    const WebView view_;
    const Strong window_ = make_native_window(definition_);
    const Delegate delegate_{delegate_class(), this};
    Dragging dragging_;
    shell::Size size_ = definition_.size;
    bool hides_after_full_screen_ = false;
};

}  // namespace

std::unique_ptr<shell::HostWindow> make_window(const shell::WindowDefinition& definition,
                                               const std::string& page_script, shell::HostListener& listener) {
    return std::make_unique<Window>(definition, page_script, listener);
}

}  // namespace tolvan::appkit
