#pragma once

#include <cstddef>
#include <functional>

#include "base/result.h"

namespace tolvan {

using Task = std::function<void()>;

// A detached thread. When none can be started the process ends.
void start_thread(Task body);

// Runs `body` on a new thread with that much stack and waits for it. `body` must not throw.
Result<> run_on_own_stack(std::size_t stack_bytes, Task body);

}  // namespace tolvan
