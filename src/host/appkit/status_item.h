#pragma once

#include "host/appkit/objects.h"
#include "shell/host.h"

namespace tolvan::appkit {

// The icon in the menu bar. It reports a click when the button comes up.
class StatusItem {
  public:
    StatusItem(const shell::TrayIcon& icon, shell::HostListener& listener);

  private:
    static Id target_class();
    void clicked(Id button);

    shell::HostListener& listener_;
    const Delegate target_{target_class(), this};
    // The bar does not keep its items.
    const Strong item_;
};

}  // namespace tolvan::appkit
