/*
 * Commands that put words or state into the demo, and read its state back.
 */
#pragma once

#include "demo_tov/account.h"
#include "demo_tov/command_line.h"

namespace tolvan::demo {

Json cmd_say(Account& account, const Call& call);
Json cmd_patch(Account& account, const Call& call);
Json cmd_state(Account& account, const Call& call);

}  // namespace tolvan::demo
