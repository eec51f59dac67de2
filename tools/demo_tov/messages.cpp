/*
 * Adds messages to a Current and answers which of them to show. A message's `seq` is its position
 * counted from 1, so reading by range is plain arithmetic on the list, and the list may only grow
 * at its end. The Current's `last` and `read` hold such numbers too, and unread messages are those
 * between them.
 */
#include "demo_tov/messages.h"

#include <algorithm>
#include <cctype>

#include "base/clock.h"

namespace tolvan::demo {
namespace {

bool mentions(const std::string& text, const std::string& name) {
    const auto mention = "@" + name;
    for (auto at = text.find(mention); at != std::string::npos; at = text.find(mention, at + 1)) {
        // The name must end there: "@Ann" is found in "@Ann, hi" but not in "@Anna". At the end of
        // the text the index gives the terminating zero, which is allowed. The cast is needed
        // because isalnum is undefined for negative values.
        if (!std::isalnum(static_cast<unsigned char>(text[at + mention.size()]))) return true;
    }
    return false;
}

void add_mentions(const Account& account, const Json& people, Json& message) {
    const std::string text = message["text"];
    if (!text.contains('@')) return;
    for (const auto& someone : people) {
        const std::string email = someone.at("email");
        const std::string name = person(account, email)["name"];
        // Without a space `find` gives npos, and the whole name is taken.
        const auto first_name = name.substr(0, name.find(' '));
        if (mentions(text, email) || mentions(text, first_name)) message["mentions"].push_back(email);
    }
}

// A rally's summary stands until an agent gives a new one, or a person speaks.
void add_standing(const Json& earlier, Json& message) {
    // Copies `from` and `session` out of the message, so `post` must have filled them in before.
    if (message.contains("summary")) {
        Json standing{{"text", message["summary"]}};
        for (const auto* key : {"from", "session", "at"}) standing[key] = message[key];
        message["standing"] = standing;
    } else if (!earlier.empty() && earlier.back().contains("standing")) {
        // Only the last message is looked at. One from a person carries no `standing`, which is
        // how a person speaking ends it.
        message["standing"] = earlier.back()["standing"];
    }
}

// Ended sessions count too, so their messages still get an author. The pointer leads into the
// Current's own list and holds only until that list changes.
const Json* session_of(Json& current, const std::string& key) {
    for (const auto* list : {"sessions", "past_sessions"}) {
        if (!current.contains(list)) continue;
        if (const auto* const session = find_by(current[list], "session", key)) return session;
    }
    return nullptr;
}

}  // namespace

void post(Account& account, const std::string& id, Json draft) {
    auto& current = current_of(account, id);
    auto& messages = messages_of(account, id);
    const auto seq = messages.size() + 1;
    const std::string by = draft["by"];
    draft.erase("by");

    Json message{{"seq", seq}, {"id", id + "-" + std::to_string(seq)}, {"at", wall_milliseconds()}};
    // Comes after the defaults, so an `at` in the draft replaces the present time.
    message.update(draft);
    const auto* const session = session_of(current, by);
    // A key that matches no session is taken for a person's address.
    message["from"] = person(account, session ? session->value("email", "") : by);
    if (session) {
        for (const auto* key : {"session", "vendor", "title"}) message["session"][key] = member(*session, key);
        add_standing(messages, message);
    }
    add_mentions(account, current["people"], message);

    messages.push_back(std::move(message));
    current["last"] = seq;
    // Only what the person wrote moves the mark. A message from their agent has a session key in
    // `by`, and stays unread.
    if (by == ME) current["read"] = seq;
}

Json cmd_read(Account& account, const Call& call) {
    const auto& messages = messages_of(account, call.values[0]);
    // Signed, so that going back a page from near the start gives a negative number to clamp, not
    // a huge one.
    const auto count = static_cast<std::int64_t>(messages.size());
    // A message's seq is its place in the list, counted from 1.
    const auto end = std::clamp<std::int64_t>(call.number("--before").value_or(count + 1) - 1, 0, count);
    // With 10 messages and a page of 4, no options give 7 to 10, and --before=7 gives 3 to 6.
    // --after=8 gives 9 and 10, and isn't limited by the page. If --after lies beyond --before,
    // the range is empty.
    const auto start =
        std::clamp<std::int64_t>(call.number("--after").value_or(end - account.state.value("page", 0)), 0, end);
    return {{"messages", Json::array_t(messages.begin() + start, messages.begin() + end)}};
}

Json cmd_seen(Account& account, const Call& call) {
    auto& current = current_of(account, call.values[0]);
    // With `last` 5 and `read` 3, --seen=9 sets 5 and --seen=2 changes nothing. The option is read
    // without a check, so this may only be called when --seen was given.
    const auto seen = std::min<std::int64_t>(*call.number("--seen"), current.value("last", 0));
    if (seen > current.value("read", 0)) current["read"] = seen;
    return {};
}

}  // namespace tolvan::demo
