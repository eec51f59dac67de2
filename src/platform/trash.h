#pragma once

#include "base/files.h"

namespace tolvan {

// Never deletes for good: false leaves the item where it was. From any thread.
bool move_to_trash(const Path& path);

}  // namespace tolvan
