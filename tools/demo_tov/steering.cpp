/*
 * Lets a caller drive the demo from outside: speak as somebody in a Current, change the state
 * directly, or read it whole. `cmd_say` joins the speaker, clears their working mark and posts the
 * message, while `cmd_patch` merges JSON into the state.
 */
#include "demo_tov/steering.h"

#include "base/clock.h"
#include "demo_tov/currents.h"
#include "demo_tov/messages.h"
#include "demo_tov/refuse.h"
#include "demo_tov/seed.h"

namespace tolvan::demo {
namespace {

// The key of that person's first session in the Current, which gets one if it has none.
std::string agent_of(Account& account, Json& current, const std::string& email) {
    auto& sessions = current["sessions"];
    if (!find_by(sessions, "email", email)) {
        sessions.push_back({{"session", "claude:" + next_id(account, "session-")},
                            {"vendor", "claude"},
                            {"email", email},
                            {"machine", "elsewhere"},
                            {"at", wall_milliseconds()}});
    }
    return find_by(sessions, "email", email)->at("session");
}

}  // namespace

Json cmd_say(Account& account, const Call& call) {
    const auto& id = call.values[0];
    const auto& email = call.values[1];
    auto& current = current_of(account, id);
    join_current(current, email);
    const auto by = call.has("--agent") ? agent_of(account, current, email) : email;
    // Whoever speaks is no longer working. The key is `by`, so with `--agent` it is the session's
    // entry that goes, not the person's.
    erase_by(current["working"], "session", by);

    Json draft{{"by", by}, {"text", call.values[2]}};
    if (const auto summary = call.option("--summary")) draft["summary"] = *summary;
    post(account, id, std::move(draft));
    return {};
}

Json cmd_patch(Account& account, const Call& call) {
    auto patch = parse_json(call.values[0]);
    if (!patch || !patch->is_object()) refuse("a patch is a JSON object");
    resolve_times(*patch);
    // A merge patch: null removes a key, objects merge and arrays are replaced whole. {"status":
    // {"connected": null}} drops `connected` and keeps the rest of `status`.
    account.state.merge_patch(*patch);
    return {};
}

Json cmd_state(Account& account, const Call&) { return account.state; }

}  // namespace tolvan::demo
