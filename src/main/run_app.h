#pragma once

#include "base/command.h"

namespace tolvan {

// Assembles the application on the host that it is linked with, and runs it. The arguments include the program's path.
[[noreturn]] void run_app(const Arguments& arguments);

}  // namespace tolvan
