#pragma once

#include "base/command.h"
#include "shell/app.h"

namespace tolvan {

// Runs once, on the main thread, when the windows exist. Only the menu and the tray icon can fail it.
Result<> app_setup(shell::App& app, const Arguments& arguments);

}  // namespace tolvan
