#pragma once

#include "shell/app.h"

namespace tolvan {

// Sets the menu and connects its one item of our own.
Result<> build_app_menu(shell::App& app);

}  // namespace tolvan
