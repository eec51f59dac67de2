#pragma once

#include "demo_tov/account.h"
#include "demo_tov/command_line.h"

namespace tolvan::demo {

// Makes a Current of the person's own, and answers its id.
std::string make_current(Account& account, const std::string& name);
// Does nothing for someone who has joined already.
void join_current(Json& current, const std::string& email);
bool is_member(const Json& current);

Json currents_list(const Account& account);

Json cmd_currents(Account& account, const Call& call);
Json cmd_new(Account& account, const Call& call);
Json cmd_rename(Account& account, const Call& call);
Json cmd_link(Account& account, const Call& call);
Json cmd_bind(Account& account, const Call& call);
Json cmd_join(Account& account, const Call& call);
Json cmd_leave(Account& account, const Call& call);

}  // namespace tolvan::demo
