#pragma once

#include <webkit2/webkit2.h>

#include "shell/host.h"

namespace tolvan::gtk {

// The app menu has no bar to live in here: its shortcuts always work, and it pops up when asked for.
// An item acts on the given view and its window.
class AppMenu {
  public:
    AppMenu(shell::HostSettings settings, shell::HostListener& listener);

    // Without the items that only a Mac can carry out.
    void set(const shell::Menu& menu);
    // False when the key is no item's shortcut.
    bool run_shortcut(const GdkEventKey& key, WebKitWebView* view) const;
    void pop_up(GtkWidget* under, WebKitWebView* view) const;

  private:
    void carry_out(const shell::MenuItem& item, WebKitWebView* view) const;
    GtkWidget* make_item(const shell::MenuItem& item, WebKitWebView* view) const;

    const shell::HostSettings settings_;
    shell::HostListener& listener_;
    shell::Menu menu_;
};

}  // namespace tolvan::gtk
