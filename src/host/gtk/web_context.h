#pragma once

#include <webkit2/webkit2.h>

#include <optional>

#include "host/gtk/objects.h"
#include "shell/host.h"

namespace tolvan::gtk {

// What the web views share: the pages' scheme, and their storage, which lasts only when there is a directory for it.
Owned<WebKitWebContext> make_web_context(const std::optional<Path>& data_directory, shell::HostListener& listener);

}  // namespace tolvan::gtk
