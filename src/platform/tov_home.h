#pragma once

#include "base/files.h"

namespace tolvan {

// The tool's data directory. Worked out afresh each time, never created here, and not always absolute.
Path tov_home();

}  // namespace tolvan
