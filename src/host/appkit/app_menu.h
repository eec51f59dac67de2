/*
 * Ties a target object, made for this instance's address, to a listener held by reference, so the
 * listener must outlive the menu.
 */
#pragma once

#include "host/appkit/objects.h"
#include "shell/host.h"

namespace tolvan::appkit {

class AppMenu {
  public:
    explicit AppMenu(shell::HostListener& listener) : listener_(listener) {}

    void set(const shell::Menu& menu) const;

  private:
    static Id target_class();
    Strong make_item(const shell::MenuItem& item) const;
    void chosen(Id item);

    shell::HostListener& listener_;
    const Delegate target_{target_class(), this};
};

}  // namespace tolvan::appkit
