#pragma once

#include "shell/app.h"

namespace tolvan {

// From now until the process ends, changes to the tool's files reach the pages as "currents", "status" and "sessions".
void watch_tov(shell::App& app);

}  // namespace tolvan
