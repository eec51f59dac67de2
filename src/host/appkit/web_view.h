#pragma once

#include <functional>

#include "host/appkit/objects.h"
#include "shell/host.h"

namespace tolvan::appkit {

// A WKWebView whose files, calls and navigations go to the listener. It can stand wherever the view can.
class WebView {
  public:
    WebView(const shell::WindowDefinition& definition, const std::string& page_script, shell::HostListener& listener);

    operator Id() const { return view_; }
    void load(const std::string& url) const;
    void evaluate(const std::string& script) const;
    // Also when the page has gone. While the window is hidden, it waits until it is shown.
    void after_next_drawing(std::function<void()> then) const;

  private:
    static Id delegate_class();
    void task_started(Id view, Id task);
    void message_posted(Id controller, Id message, Id reply);
    void decide_navigation(Id view, Id action, Id decide);
    void process_ended(Id view);

    const std::string label_;
    shell::HostListener& listener_;
    const Delegate delegate_{delegate_class(), this};
    const Strong view_;
};

}  // namespace tolvan::appkit
