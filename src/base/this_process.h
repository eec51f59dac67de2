#pragma once

#include <optional>
#include <string_view>

#include "base/files.h"

namespace tolvan {

std::optional<Path> executable_path();

// Ends the process without running static destructors, which would pull the ground from under detached threads. What
// runs within a limit ends with it.
[[noreturn]] void end_process(int status);

// One line on standard error.
void report(std::string_view message);

// Reports, and ends the process with status 101.
[[noreturn]] void fail_fatally(std::string_view message);

}  // namespace tolvan
