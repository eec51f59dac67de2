#pragma once

#include <optional>
#include <string>

#include "shell/app.h"

namespace tolvan {

// The lab's name, untrimmed, when TOLVAN_LAB names one.
std::optional<std::string> lab_mode();

// For the main window and the tray icon's tooltip.
std::string app_title(const shell::App& app);

}  // namespace tolvan
