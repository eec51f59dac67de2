#pragma once

#include <optional>
#include <string>

#include "base/files.h"

namespace tolvan {

// Of the ".app" directory at that path. Waits for a system program; none when that has no answer.
std::optional<std::string> bundle_identifier(const Path& bundle);

// The running executable lies somewhere below a folder named Applications, whoever's it is.
bool runs_from_applications();

}  // namespace tolvan
