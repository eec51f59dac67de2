#pragma once

#include "host/appkit/objects.h"
#include "shell/host.h"

namespace tolvan::appkit {

// Answers a WKURLSchemeTask, to its end.
void serve_task(Id task, shell::HostListener& listener);

}  // namespace tolvan::appkit
