/*
 * Turns an argument list into one handler call by looking it up in a table of syntaxes, and wraps
 * that call in the steps shared by all commands. Arguments are parsed and the relay fault is
 * checked first, then any waiting is done, and only then is the store locked and the account
 * loaded. The handler works on the account in memory, which is written back only for a command
 * that changes something. A refusal at any step ends the process, so the saving at the end is
 * never reached.
 */
#include "demo_tov/commands.h"

#include <algorithm>
#include <vector>

#include "demo_tov/agents.h"
#include "demo_tov/currents.h"
#include "demo_tov/faults.h"
#include "demo_tov/messages.h"
#include "demo_tov/moment.h"
#include "demo_tov/people.h"
#include "demo_tov/refuse.h"
#include "demo_tov/seed.h"
#include "demo_tov/service.h"
#include "demo_tov/sign_in.h"
#include "demo_tov/steering.h"
#include "demo_tov/store.h"

namespace tolvan::demo {
namespace {

// Bits, tested with &: `both` is 3, so it answers to `sign_in` (1) as well as to `relay` (2).
enum Needs { nothing = 0, sign_in = 1, relay = 2, both = sign_in | relay };

struct Entry {
    std::string_view syntax;
    Needs needs;
    // Decides both the kind of lock and whether the account is saved. A handler entered as `reads`
    // may alter the account in memory, but that is dropped.
    Access access;
    // Runs under the lock with the account loaded. A null result means that there is nothing to
    // print.
    Json (*run)(Account&, const Call&);
    // Whatever takes time comes first, outside the lock.
    void (*wait)() = nullptr;
};

// The call log is all that these leave behind.
Json cmd_accept(Account&, const Call&) { return {}; }

Json cmd_version(Account& account, const Call&) { return "tov " + account.state["status"].value("version", ""); }

// With --seen this writes the read mark, so `run_command` tests the same option to raise the
// access to `changes`. The two tests must stay in step, or the mark is lost.
Json cmd_read_or_seen(Account& account, const Call& call) {
    return call.has("--seen") ? cmd_seen(account, call) : cmd_read(account, call);
}

Json cmd_machines_or_sign_out(Account& account, const Call& call) {
    return call.has("--sign-out") ? cmd_sign_out_machine(account, call) : cmd_machines(account, call);
}

using enum Access;

// The first whose words fit is the one.
const std::vector<Entry> COMMANDS{
    {"--version", nothing, reads, cmd_version},
    {"install", nothing, reads, cmd_accept},
    {"signal <type> <data> --at=", nothing, reads, cmd_accept},
    {"update", relay, changes, cmd_update},
    {"setup --repair= --repair-secs=", sign_in, changes, cmd_setup},
    {"status --json", sign_in, reads, cmd_status},
    {"sessions --json", nothing, reads, cmd_sessions},
    {"machines --sign-out= --json", both, reads, cmd_machines_or_sign_out},

    {"login --json", relay, changes, cmd_login, wait_a_moment},
    {"logout", sign_in, changes, cmd_logout},
    {"delete-account --confirm=", both, changes, cmd_delete_account},
    {"approve <code>", both, changes, cmd_approve},
    {"phone-code --json", both, changes, cmd_phone_code},
    {"claude-login", nothing, changes, cmd_claude_login, ask_for_claude_code},

    {"currents --json", both, reads, cmd_currents},
    {"new <name> --json", both, changes, cmd_new},
    {"rename <id> <name> --json", both, changes, cmd_rename},
    {"link <id> --new --json", both, changes, cmd_link},
    {"bind <url> --json", both, changes, cmd_bind},
    {"join <id> --json", both, changes, cmd_join},
    {"decline <id> --json", both, changes, cmd_leave},
    {"leave <id> --json", both, changes, cmd_leave},

    {"read <id> --after= --before= --seen= --json", both, reads, cmd_read_or_seen},
    {"send <id> <text> --json", both, changes, cmd_send},
    {"open [id] --named= --with= --session= --in= --folder= --new --json", both, changes, cmd_open},
    {"unbind <id> --session= --json", both, changes, cmd_unbind},

    {"add <email> <id> --json", both, changes, cmd_add},
    {"remove <email> <id> --json", both, changes, cmd_remove},
    {"people add <email> --json", both, changes, cmd_people_add},
    {"people remove <email> --json", both, changes, cmd_people_remove},
    {"people --json", both, reads, cmd_people},
    {"blocked --json", both, reads, cmd_blocked},
    {"block <email> --json", both, changes, cmd_block},
    {"unblock <email> --json", both, changes, cmd_unblock},
    {"report <email> <why> --current= --message= --json", both, reads, cmd_accept},

    {"demo seed <account> --currents= --long= --messages= --whole", nothing, changes, cmd_seed},
    {"demo say <id> <email> <text> --agent --summary=", nothing, changes, cmd_say},
    {"demo patch <patch>", nothing, changes, cmd_patch},
    {"demo state", nothing, reads, cmd_state},
    {"demo fault <kind> [value] --on=", nothing, changes, cmd_fault},
    {"demo later answer <id> <session>", nothing, changes, cmd_agent_answers, wait_a_moment},
    {"demo later arrive <id> <session>", nothing, changes, cmd_agent_arrives, wait_a_moment},
};

}  // namespace

Json run_command(const Arguments& arguments) {
    const auto entry = std::ranges::find_if(COMMANDS, [&](const Entry& e) { return is_called(e.syntax, arguments); });
    if (entry == COMMANDS.end()) refuse_usage("unrecognized subcommand '" + arguments[0] + "'");
    // A usage error ends the run here, before any waiting and without touching the lock.
    const auto call = parse_call(entry->syntax, arguments);
    // Comes before the sign-in check, so a command that needs both reports being offline first.
    if (const auto error = relay_error(arguments[0]); error && (entry->needs & relay)) refuse(*error);
    if (entry->wait) entry->wait();

    // Two options make a change out of a command that otherwise only reads.
    const auto access = call.has("--seen") || call.has("--sign-out") ? changes : entry->access;
    // Held until the function returns, so loading, running, saving and publishing all fall under
    // one lock.
    const auto lock = lock_store(access);
    // Loaded after the wait, so that it includes what other runs saved in the meantime.
    auto account = load_account();
    // A missing `signed_in` reads as null, which differs from true and so counts as signed out.
    if ((entry->needs & sign_in) && account.state["signed_in"] != true) refuse("this computer isn't signed in");

    auto answer = entry->run(account, call);
    if (access == changes) {
        save_account(account);
        publish(account);
    }
    // With --json a silent command still prints {}, so that a caller has something to parse;
    // without it the null stays and nothing is printed.
    return answer.is_null() && call.has("--json") ? Json::object() : answer;
}

}  // namespace tolvan::demo
