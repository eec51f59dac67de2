/*
 * Changes who is signed in and which computers belong to the account, by editing `account.state`
 * in place. Signing out is one flag, which deleting the account and signing out this computer both
 * reach through `cmd_logout`. Other computers move from the `approvals` list under `status` into
 * `machines`. Wrong input ends in `refuse`.
 */
#include "demo_tov/sign_in.h"

#include <strings.h>

#include <iostream>

#include "base/clock.h"
#include "base/text.h"
#include "demo_tov/currents.h"
#include "demo_tov/refuse.h"

namespace tolvan::demo {
namespace {

constexpr std::string_view APPROVAL_CODE = "123456";
constexpr std::string_view CLAUDE_CODE = "demo-code";
constexpr std::uint64_t PHONE_CODE_MS = 600'000;

}  // namespace

Json cmd_login(Account& account, const Call&) {
    account.state["signed_in"] = true;
    account.state["status"].erase("waiting");
    const auto id = text_member(account.state, "login_joins");
    if (!id) return {{"joined", nullptr}};
    // Erased before joining, so a later login doesn't join the same Current again.
    account.state.erase("login_joins");
    join_current(current_of(account, *id), ME);
    return {{"joined", {{"id", *id}}}};
}

Json cmd_logout(Account& account, const Call&) {
    account.state["signed_in"] = false;
    return {};
}

Json cmd_delete_account(Account& account, const Call& call) {
    const auto typed = call.option("--confirm").value_or("");
    // Upper and lower case count as the same here.
    if (strcasecmp(typed.c_str(), ME) != 0) refuse("that isn't this account's email");
    // Replaced before the logout, so that the flag lands in the new state.
    account = new_account();
    return cmd_logout(account, call);
}

Json cmd_approve(Account& account, const Call& call) {
    auto& asking = account.state["status"]["approvals"];
    // The code names no computer: the first in the list is the one approved. The empty check must
    // come first, as `asking[0]` is read below.
    if (asking.empty() || call.values[0] != APPROVAL_CODE) refuse("no computer is waiting with that code");
    account.state["machines"][asking[0].value("id", "")] = {{"name", asking[0]["name"]}, {"online", true}};
    asking.erase(0);
    return {};
}

Json cmd_sign_out_machine(Account& account, const Call& call) {
    const auto id = *call.option("--sign-out");
    if (id == THIS_MACHINE) return cmd_logout(account, call);
    // Done ahead of the condition, because `&&` would skip it once a machine was erased. An id
    // found in either place is enough.
    const bool was_asking = erase_by(account.state["status"]["approvals"], "id", id);
    if (account.state["machines"].erase(id) == 0 && !was_asking) refuse("there's no computer " + id);
    return {};
}

Json cmd_phone_code(Account& account, const Call&) {
    return {{"url", relay_address() + "/p/" + next_id(account, "Zr8wT4nb")},
            {"expires", wall_milliseconds() + PHONE_CODE_MS}};
}

void ask_for_claude_code() {
    // Flushed, so that the address is out before `getline` blocks.
    std::cout << "Sign in to Claude at https://claude.example/authorize?code=" << CLAUDE_CODE << '\n' << std::flush;
    std::string code;
    std::getline(std::cin, code);
    if (trimmed(code) != CLAUDE_CODE) refuse("Claude didn't take that code");
}

Json cmd_claude_login(Account& account, const Call&) {
    account.state["status"]["claude_signed_out"] = false;
    return {};
}

}  // namespace tolvan::demo
