#pragma once

#include <functional>

#include "shell/page_call.h"

namespace tolvan::shell {

// Starts the job at once, on a thread of its own, and answers the page with its outcome. A job that throws is a
// rejection.
void run_blocking(Resolver resolve, std::function<Answer()> job);

}  // namespace tolvan::shell
