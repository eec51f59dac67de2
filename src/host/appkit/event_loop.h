#pragma once

#include "base/thread.h"

namespace tolvan::appkit {

// From any thread, also before the loop runs. Tasks run on the main thread, in the order posted.
void post_task(Task task);

void stop_event_loop();

}  // namespace tolvan::appkit
