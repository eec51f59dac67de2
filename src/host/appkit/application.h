#pragma once

#include "host/appkit/objects.h"
#include "shell/host.h"

namespace tolvan::appkit {

// Makes this process an application with a Dock icon and a menu bar, and reports its launch and its reopening.
class Application {
  public:
    explicit Application(shell::HostListener& listener);

  private:
    static Id delegate_class();
    void launched(Id notification);
    bool reopened(Id application, bool has_visible_windows);

    shell::HostListener& listener_;
    const Delegate delegate_{delegate_class(), this};
};

// Brings this application to the front.
void activate_application();

}  // namespace tolvan::appkit
