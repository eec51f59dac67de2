#pragma once

#include <optional>

#include "base/files.h"

namespace tolvan {

// The folder that holds the running executable as its Contents/MacOS/<name>. It need not be named ".app".
std::optional<Path> running_bundle();

Path downloads_folder();

// The item's own folder is that one, by whatever way the two paths reach it.
bool lies_directly_in(const Path& item, const Path& folder);

}  // namespace tolvan
