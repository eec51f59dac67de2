#pragma once

#include "demo_tov/account.h"
#include "demo_tov/command_line.h"

namespace tolvan::demo {

Json cmd_send(Account& account, const Call& call);
Json cmd_open(Account& account, const Call& call);
Json cmd_unbind(Account& account, const Call& call);

// What `cmd_send` and `cmd_open` leave to happen a moment later. The values are a Current's id and a session key.
Json cmd_agent_answers(Account& account, const Call& call);
Json cmd_agent_arrives(Account& account, const Call& call);

}  // namespace tolvan::demo
