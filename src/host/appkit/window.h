#pragma once

#include <memory>

#include "shell/host.h"

namespace tolvan::appkit {

// A hidden window that its web view fills.
std::unique_ptr<shell::HostWindow> make_window(const shell::WindowDefinition& definition,
                                               const std::string& page_script, shell::HostListener& listener);

}  // namespace tolvan::appkit
