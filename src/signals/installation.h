#pragma once

#include <optional>
#include <string>

#include "shell/app.h"

// How this installation describes itself to the relay. Each value is set once and can be read from any thread.
namespace tolvan {

// Settles both values.
void signals_init(const shell::App& app);

// Settles the id when nothing has yet.
std::string install_id(const shell::App& app);

// None until settled.
std::optional<std::string> settled_install_id();
std::optional<std::string> settled_app_version();

}  // namespace tolvan
