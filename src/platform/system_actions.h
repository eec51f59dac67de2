#pragma once

#include <optional>
#include <string>

#include "base/files.h"

// Work that is handed to the desktop. Nothing here says why it failed.
namespace tolvan {

// Waits for the person. The path has no "/" at its end; none when nothing was chosen.
std::optional<std::string> pick_folder(const std::string& prompt);

// These three return at once.
void launch_terminal();
// Only what exists.
void open_path(const Path& path);
// Only an "https://" or "http://" address.
void open_external(const std::string& url);

// Leaves the permissions at 0755, whatever they were.
bool make_executable(const Path& path);

}  // namespace tolvan
