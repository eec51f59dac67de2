#pragma once

#include "base/files.h"

namespace tolvan {

// HOME as it is set; the empty path when it is not.
Path home_folder();

// The tool's data directory. Worked out afresh each time, never created here, and not always absolute.
Path tov_home();

}  // namespace tolvan
