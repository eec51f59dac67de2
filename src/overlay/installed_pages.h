#pragma once

#include <optional>
#include <string>

#include "base/files.h"

// The page set that the tool may install in its data directory. Nothing about it is cached.
namespace tolvan {

Path overlay_directory();

// None unless a page set is there and asks for exactly the shell level that this application offers.
std::optional<std::string> installed_ui_version();

}  // namespace tolvan
