/*
 * Plays the agents, whose work is split over several runs of the tool. Sending a message starts a
 * turn for one session and returns, and a later run ends the turn with a ready-made reply. Opening
 * a session only settles its key, and a later run binds it to the Current and starts its first
 * turn. Two places share the session key: the account's `sessions` table tells what is open on
 * this computer, while each Current lists who is bound to it and who is working.
 */
#include "demo_tov/agents.h"

#include <algorithm>
#include <array>

#include "base/clock.h"
#include "base/text.h"
#include "demo_tov/currents.h"
#include "demo_tov/messages.h"
#include "demo_tov/moment.h"
#include "demo_tov/refuse.h"

namespace tolvan::demo {
namespace {

// Ten minutes. It sets the `until` of a working entry, which normally goes earlier, when the
// answer comes.
constexpr std::uint64_t LONGEST_TURN_MS = 600'000;

struct Reply {
    // Looked for in the last thing that a person said. The first that is found wins.
    std::string_view cue;
    std::string_view text;
};

// The order decides: "Thanks, ready?" holds both "hank" and a question mark, and gets the first
// reply. "hank" finds "Thanks" and "thank you" alike.
constexpr std::array REPLIES{
    Reply{"hank", "Any time. I'll keep reading along, and speak up if something changes."},
    Reply{"?",
          "I looked into it, and nothing we've settled here stands in the way. I'd try it on something small "
          "first. Shall I set that up?"},
    Reply{"",
          "Got it. I've added that to my notes and checked it against the plan so far: **no conflicts**. "
          "I'll post here when there's something to look at."},
};

std::string reply_to(const Json& messages) {
    // Goes from the newest message back, and passes over those with a `session`, which agents
    // wrote.
    const auto said = std::find_if(messages.rbegin(), messages.rend(),
                                   [](const Json& message) { return !message.contains("session"); });
    if (said == messages.rend()) return "I'm in. Tell me what we're working on, and I'll get started.";
    const std::string text = said->at("text");
    // The result is used without a check, so the table must keep a cue that fits any text.
    return std::string(
        std::ranges::find_if(REPLIES, [&](const Reply& reply) { return text.contains(reply.cue); })->text);
}

// A session that `make_session` has just made has no `open` yet, and so doesn't count as open.
bool is_open_here(const Account& account, const std::string& key) {
    return member(member(member(account.state, "sessions"), key), "open") == true;
}

// Leaves a session alone that isn't open here, as the brackets would otherwise create an entry for
// one that runs elsewhere. The update keeps the title and the folder.
void set_busy(Account& account, const std::string& key, bool busy) {
    if (is_open_here(account, key))
        account.state["sessions"][key].update({{"busy", busy}, {"active_at", wall_milliseconds()}});
}

// An open session on this computer, else one that runs elsewhere.
const Json* answering_session(const Account& account, const Json& current) {
    // The first one elsewhere is only remembered, since an open one here may still follow. If all
    // that are bound belong here and are closed, the result is null and nobody answers.
    const Json* elsewhere = nullptr;
    for (const auto& session : member(current, "sessions")) {
        if (is_open_here(account, session.at("session"))) return &session;
        if (!elsewhere && member(session, "machine") != THIS_MACHINE) elsewhere = &session;
    }
    return elsewhere;
}

void start_turn(Account& account, const std::string& id, const Json& session) {
    const std::string key = session.at("session");
    auto entry = person(account, session.at("email"));
    entry.update({{"session", key}, {"until", wall_milliseconds() + LONGEST_TURN_MS}});
    auto& working = current_of(account, id)["working"];
    // A session has at most one entry. A second message before the answer replaces it with a later
    // `until` and starts another answer run; the first of these runs ends the turn, and the other
    // finds no entry and posts nothing.
    erase_by(working, "session", key);
    working.push_back(entry);
    set_busy(account, key, true);
    // The later run gets only these two texts and must look up the rest again. The `--` keeps
    // either from being read as an option.
    start_later({"answer", "--", id, key});
}

std::optional<std::string> session_to_reopen(const Json& current, const Call& call) {
    if (call.has("--new")) return std::nullopt;
    const auto asked = call.option("--session");
    for (const auto& session : member(current, "sessions")) {
        // `cmd_open` lets just one of `--with` and `--session` through, so `--with` is there when
        // no session was asked for. Then the first session of that vendor on this computer is
        // taken.
        const bool fits =
            asked ? member(session, "session") == *asked : member(session, "vendor") == *call.option("--with");
        if (fits && member(session, "machine") == THIS_MACHINE) return session.at("session").get<std::string>();
    }
    // A session asked for by key must exist, while a vendor without one here simply gets a new
    // session.
    if (asked) refuse("that session isn't bound on this computer");
    return std::nullopt;
}

std::string make_session(Account& account, const Json& current, const Call& call) {
    // Gives keys such as "claude:session-1". The vendors share one counter, so the next may be
    // "codex:session-2".
    auto key = *call.option("--with") + ":" + next_id(account, "session-");
    account.state["sessions"][key] = {{"title", member(current, "name")},
                                      {"folder", call.option("--folder").value_or("~")},
                                      {"active_at", wall_milliseconds()}};
    return key;
}

}  // namespace

Json cmd_send(Account& account, const Call& call) {
    const auto& id = call.values[0];
    // Only the check trims. The message is posted with its blanks as they were typed.
    if (trimmed(call.values[1]).empty()) refuse("there's nothing to send");
    post(account, id, {{"by", ME}, {"text", call.values[1]}});
    // Without a session to answer, the message is still posted and no turn starts.
    if (const auto* const session = answering_session(account, current_of(account, id)))
        start_turn(account, id, *session);
    return {};
}

Json cmd_open(Account& account, const Call& call) {
    // Refuses both and neither: a name must come without a value, and a value without a name.
    // These checks stand before `make_current`, so a wrong call makes no Current.
    if (call.has("--named") != call.values.empty()) refuse_usage("give a Current or --named");
    if (call.has("--with") == call.has("--session")) refuse_usage("give --with or --session");
    const auto place = call.option("--in").value_or("terminal");
    if (place != "terminal" && place != "app") refuse_usage("--in is terminal or app");

    const auto id = call.values.empty() ? make_current(account, *call.option("--named")) : call.values[0];
    const auto& current = current_of(account, id);
    const auto known = session_to_reopen(current, call);
    const auto key = known ? *known : make_session(account, current, call);
    // There's nothing left to arrive, so no later run is started.
    if (is_open_here(account, key)) return {{"current", id}, {"opened", "already open"}, {"session", key}};

    start_later({"arrive", "--", id, key});
    Json answer{{"current", id}, {"opened", place}};
    // The Claude app has no id for a new session until the person sends its first message.
    if (known || place != "app" || !key.starts_with("claude:")) answer["session"] = key;
    return answer;
}

Json cmd_unbind(Account& account, const Call& call) {
    auto& current = current_of(account, call.values[0]);
    const auto key = call.option("--session").value_or("");
    const auto* const session = find_by(current["sessions"], "session", key);
    if (!session || member(*session, "email") != ME) refuse("no such session of yours is in this Current");
    // Copied to the past sessions first, since the removal below takes away what `session` points
    // to.
    current["past_sessions"].push_back(*session);
    erase_by(current["sessions"], "session", key);
    // With this entry gone, an answer that is still on its way posts nothing.
    erase_by(current["working"], "session", key);
    return {};
}

Json cmd_agent_answers(Account& account, const Call& call) {
    const auto& id = call.values[0];
    const auto& key = call.values[1];
    // Done before the entry is looked for, so that the session doesn't stay busy when it was
    // removed from the Current meanwhile.
    set_busy(account, key, false);
    // Several messages in one turn get one answer, and a session that was removed meanwhile gives none.
    if (erase_by(current_of(account, id)["working"], "session", key)) {
        // The reply is chosen now and not when the turn began, so it fits the last of several
        // messages.
        post(account, id, {{"by", key}, {"text", reply_to(messages_of(account, id))}});
    }
    return {};
}

Json cmd_agent_arrives(Account& account, const Call& call) {
    const auto& id = call.values[0];
    const auto& key = call.values[1];
    // The key must be in the table already, or `at` throws. For a new session, `make_session` put
    // it there in the run before.
    auto& session = account.state["sessions"].at(key);
    session.update({{"open", true}, {"active_at", wall_milliseconds()}});

    auto& bound = current_of(account, id)["sessions"];
    // A session that was bound before is only opened again, without a second entry or a first
    // turn.
    if (find_by(bound, "session", key)) return {};
    // The vendor is the key up to its colon: "claude" for "claude:session-1".
    bound.push_back({{"session", key},
                     {"vendor", key.substr(0, key.find(':'))},
                     {"email", ME},
                     {"machine", THIS_MACHINE},
                     {"title", session["title"]},
                     {"at", wall_milliseconds()}});
    start_turn(account, id, bound.back());
    return {};
}

}  // namespace tolvan::demo
