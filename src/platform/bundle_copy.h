#pragma once

#include "base/files.h"

// Copying a bundle over an installed one. The installed copy waits in a hidden place beside the target until the new
// one is whole, so it survives a copy that fails and also a process that is killed halfway.
namespace tolvan {

// When false, whatever was at the target is there again.
bool copy_bundle(const Path& source, const Path& target);

// After a process was killed in `copy_bundle`: what was at the target before is there again.
void undo_interrupted_copy(const Path& target);

// The copy at the target is known to be good, and the one that it replaced can go.
void discard_replaced_copy(const Path& target);

}  // namespace tolvan
