#pragma once

#include "shell/app.h"

namespace tolvan {

// The pages' one way into native code. False, with the call unanswered, for a name that is no command; otherwise the
// call is answered exactly once, now or from the blocking pool.
bool dispatch_command(shell::App& app, const shell::PageCall& call);

}  // namespace tolvan
