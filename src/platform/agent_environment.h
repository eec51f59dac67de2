#pragma once

#include "base/command.h"

namespace tolvan {

// The command without the variables that mark an agent's session. An agent may have started this application, but
// what the application does is the person's own doing.
Command quiet(Command command);

}  // namespace tolvan
