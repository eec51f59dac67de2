#pragma once

#include "demo_tov/account.h"
#include "demo_tov/command_line.h"

// This computer as the tool reports it, and the files that its background service keeps.
namespace tolvan::demo {

void publish(const Account& account);

Json cmd_status(Account& account, const Call& call);
Json cmd_sessions(Account& account, const Call& call);
Json cmd_machines(Account& account, const Call& call);
Json cmd_setup(Account& account, const Call& call);

}  // namespace tolvan::demo
