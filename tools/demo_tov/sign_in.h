#pragma once

#include "demo_tov/account.h"
#include "demo_tov/command_line.h"

// Letting the person, their computers and Claude in and out.
namespace tolvan::demo {

Json cmd_login(Account& account, const Call& call);
Json cmd_logout(Account& account, const Call& call);
Json cmd_delete_account(Account& account, const Call& call);
Json cmd_approve(Account& account, const Call& call);
Json cmd_sign_out_machine(Account& account, const Call& call);
Json cmd_phone_code(Account& account, const Call& call);

// Prints the address, and returns once the right code was given.
void ask_for_claude_code();
Json cmd_claude_login(Account& account, const Call& call);

}  // namespace tolvan::demo
