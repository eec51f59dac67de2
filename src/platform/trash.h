#pragma once

#include "base/files.h"

namespace tolvan {

// True when the item is in the Trash, from where the person can put it back. From any thread.
bool move_to_trash(const Path& path);

}  // namespace tolvan
