#pragma once

#include "base/files.h"

namespace tolvan {

// An application that runs from a disk image, from App Translocation or from the Downloads folder copies itself into
// an Applications folder and ends with status 0 once the copy is being started with `--installed`. Any other returns,
// also one whose copy cannot be started.
void relocate_into_applications();

// The same for that bundle, but for the ending: true when a copy is to take over.
bool relocate_bundle(const Path& bundle);

}  // namespace tolvan
