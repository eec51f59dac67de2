#pragma once

#include <webkit2/webkit2.h>

#include <memory>

#include "host/gtk/app_menu.h"
#include "shell/host.h"

namespace tolvan::gtk {

// A hidden window around the view. Its role, as the window manager sees it, is its label.
std::unique_ptr<shell::HostWindow> make_window(const shell::WindowDefinition& definition, WebKitWebView* view,
                                               const AppMenu& menu, shell::HostListener& listener);

}  // namespace tolvan::gtk
