/*
 * Declares the handlers for members, added people and blocked addresses, which `run_command` calls
 * with the loaded account and the parsed call, and which answer in Json.
 */
#pragma once

#include "demo_tov/account.h"
#include "demo_tov/command_line.h"

namespace tolvan::demo {

Json cmd_add(Account& account, const Call& call);
Json cmd_remove(Account& account, const Call& call);
Json cmd_people(Account& account, const Call& call);
Json cmd_people_add(Account& account, const Call& call);
Json cmd_people_remove(Account& account, const Call& call);
Json cmd_blocked(Account& account, const Call& call);
Json cmd_block(Account& account, const Call& call);
Json cmd_unblock(Account& account, const Call& call);

}  // namespace tolvan::demo
