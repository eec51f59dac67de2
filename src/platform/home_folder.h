#pragma once

#include "base/files.h"

// The person's home folder, by two rules: the application's own places and the tool's are found differently.
namespace tolvan {

// HOME as it is set; the empty path when it is not. Applications, Downloads and the tool's data directory lie here.
Path home_folder();

// HOME, or USERPROFILE when HOME is not set, or the empty path. The tool is installed here and looked for here, and
// this is the home that the pages are told.
Path tool_home_folder();

}  // namespace tolvan
