#pragma once

#include "demo_tov/account.h"
#include "demo_tov/command_line.h"

namespace tolvan::demo {

// Turns every time that is written relative to now ("-2d3h", "+10m") into milliseconds since 1970.
void resolve_times(Json& value);

Json cmd_seed(Account& account, const Call& call);

}  // namespace tolvan::demo
