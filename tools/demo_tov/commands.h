#pragma once

#include "base/command.h"
#include "base/json.h"

namespace tolvan::demo {

// Runs the command that the arguments name, and saves what it changed. Null when it has nothing to say.
Json run_command(const Arguments& arguments);

}  // namespace tolvan::demo
