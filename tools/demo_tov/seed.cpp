/*
 * Replaces the account with a fresh one, and fills it from a script if asked. A script is written
 * with relative times and message drafts; times are resolved first, the rest is merged into the
 * state, and the drafts then go through `post`, so seeded messages are built like any others. The
 * large account is made by rewriting the sample script, and takes the same path.
 */
#include "demo_tov/seed.h"

#include <set>
#include <sstream>

#include "base/clock.h"
#include "demo_tov/faults.h"
#include "demo_tov/messages.h"
#include "demo_tov/refuse.h"
#include "demo_tov/sample.h"
#include "demo_tov/store.h"

namespace tolvan::demo {
namespace {

const std::set<std::string> TIME_KEYS{"at", "joined_at", "active_at", "last_seen", "until"};
const std::map<char, std::int64_t> UNIT_MS{{'s', 1000}, {'m', 60'000}, {'h', 3'600'000}, {'d', 86'400'000}};

// The first character is always taken as the sign, and anything but '-' points forward. "-1h30m"
// adds 3,600,000 and 1,800,000, and gives the time 5,400,000 ms before now. An unknown unit makes
// `at` throw.
std::int64_t time_from(const std::string& relative) {
    std::istringstream text(relative);
    const int sign = text.get();
    std::int64_t span = 0;
    char unit = 0;
    for (std::int64_t count = 0; text >> count >> unit;) span += count * UNIT_MS.at(unit);
    return static_cast<std::int64_t>(wall_milliseconds()) + (sign == '-' ? -span : span);
}

// A long text is easier to write as a list of lines.
void join_lines(Json& text) {
    if (!text.is_array()) return;
    std::string joined;
    for (const auto& line : text) joined += (joined.empty() ? "" : "\n") + line.get<std::string>();
    text = joined;
}

// A script is a patch whose Currents also hold their `messages`, as drafts, and how many of those are `unread`.
void play(Account& account, Json script) {
    // Before the merge and the posting, so that relative texts never reach the state.
    resolve_times(script);
    account.state.merge_patch(script);
    for (const auto& [id, current] : account.state["currents"].items()) {
        // Loops over a copy of the drafts, while `post` changes the Current they came from.
        for (auto draft : current.value("messages", Json::array())) {
            for (auto& field : draft) join_lines(field);
            post(account, id, std::move(draft));
        }
        // With 12 messages and 3 unread the mark is 9. Set after the posting, as `post` moves it
        // for the person's own messages.
        current["read"] = current.value("last", 0) - current.value("unread", 0);
        current.erase("messages");
        current.erase("unread");
    }
}

// The sample's newest Current over and over, with its messages numbered so that no two are the same. The `long`
// newest hold `long_messages` each, the others three.
Json large_script(Json sample, std::int64_t currents, std::int64_t long_currents, std::int64_t long_messages) {
    auto pattern = sample["currents"]["pricing"];
    const auto drafts = pattern["messages"];
    // Otherwise all the copies would share one link, and `cmd_bind` would join the first it meets.
    pattern.erase("link_code");
    sample["currents"] = Json::object();
    for (std::int64_t n = 1; n <= currents; ++n) {
        const auto count = n <= long_currents ? long_messages : 3;
        // Each Current is an hour older than the one before. In the second, with three messages,
        // they are 122, 121 and 120 minutes old.
        const auto ago = [&](std::int64_t minutes) { return "-" + std::to_string(n * 60 + minutes) + "m"; };
        pattern.update({{"name", "Project " + std::to_string(n)}, {"at", ago(count)}, {"messages", Json::array()}});
        for (std::int64_t seq = 1; seq <= count; ++seq) {
            // Starts over when the drafts run out: with 4 of them, message 5 uses the first again.
            auto draft = drafts[(seq - 1) % drafts.size()];
            // The number is put in front of a single string, so a list of lines must be joined by
            // now.
            join_lines(draft["text"]);
            draft.update(
                {{"at", ago(count - seq)}, {"text", "(" + std::to_string(seq) + ") " + draft.value("text", "")}});
            pattern["messages"].push_back(std::move(draft));
        }
        sample["currents"]["load-" + std::to_string(n)] = pattern;
    }
    return sample;
}

}  // namespace

void resolve_times(Json& value) {
    if (!value.is_structured()) return;
    for (const auto& [key, inner] : value.items()) {
        // Numbers are left alone, so a time that is already absolute stays as it is. Array items
        // have their index as key, and so never match.
        if (inner.is_string() && TIME_KEYS.contains(key)) inner = time_from(inner);
        resolve_times(inner);
    }
}

Json cmd_seed(Account& account, const Call& call) {
    const auto& which = call.values[0];
    account = new_account();
    if (which == "sample") {
        play(account, Json::parse(SAMPLE_JSON));
    } else if (which == "large") {
        const auto messages = call.number("--messages").value_or(1000);
        play(account, large_script(Json::parse(SAMPLE_JSON), call.number("--currents").value_or(500),
                                   call.number("--long").value_or(1), messages));
        // Raises the page so that a plain `read` returns the longest Current in full, but never
        // lowers it.
        if (call.has("--whole") && messages > account.state["page"]) account.state["page"] = messages;
    } else if (which == "signed-out") {
        account.state["signed_in"] = false;
    } else if (which != "new") {
        refuse_usage("there's no account '" + which + "'");
    }
    // An unknown account name has ended the run by now, so the faults and the call log are only
    // reset for a valid one. These files change at once, before the account is saved.
    clear_faults();
    replace_file(call_log(), "");
    return {};
}

}  // namespace tolvan::demo
