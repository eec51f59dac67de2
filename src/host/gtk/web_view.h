#pragma once

#include <webkit2/webkit2.h>

#include <string>

#include "shell/host.h"

namespace tolvan::gtk {

// An empty view that reports to the listener. It shares the web process of `sibling`, when there is one.
WebKitWebView* make_web_view(WebKitWebContext* context, WebKitWebView* sibling,
                             const shell::WindowDefinition& definition, const std::string& page_script,
                             shell::HostListener& listener);

}  // namespace tolvan::gtk
