#pragma once

#include <webkit2/webkit2.h>

#include <string>

#include "shell/host.h"

namespace tolvan::gtk {

// An empty view that reports to the listener. Each view has a web process of its own, so that two pages load side by
// side rather than one after the other.
WebKitWebView* make_web_view(WebKitWebContext* context, const shell::WindowDefinition& definition,
                             const std::string& page_script, shell::HostListener& listener);

}  // namespace tolvan::gtk
