#pragma once

#include <string>

#include "base/files.h"

namespace tolvan {

// An application that runs from a disk image, from App Translocation or from the Downloads folder copies itself into
// an Applications folder and ends with status 0 once the copy has started with `--installed`. Any other returns, also
// one whose copy does not start. `instance` names the single instance that this process holds, which the copy is to
// take over.
void relocate_into_applications(const std::string& instance);

// The same for that bundle, but for the ending: true when the copy has started and is to take over.
bool relocate_bundle(const Path& bundle, const std::string& instance);

}  // namespace tolvan
