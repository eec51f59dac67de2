#pragma once

#include "base/thread.h"

namespace tolvan::gtk {

// From any thread. Tasks run in the main loop, in the order posted.
void post_task(Task task);

}  // namespace tolvan::gtk
