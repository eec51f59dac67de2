#pragma once

#include <optional>
#include <string>

#include "base/files.h"

// Where the tool is. Nothing is remembered, so a tool that comes or goes by other means is noticed.
namespace tolvan {

// Where the application installs the tool.
Path tov_bin_dir();

// The first of the tool's usual places that holds a file, TOV_BIN before all others.
std::optional<Path> find_tov();

// Our PATH followed by the folders where agents are usually installed, which an application started from the Finder
// does not have on it. None when PATH is better left as it is.
std::optional<std::string> extended_search_path();

}  // namespace tolvan
