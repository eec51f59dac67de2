/*
 * Keeps the demo's account in JSON files between commands. A command loads the state, changes it
 * through references into the one tree in memory, and saves it whole. Messages lie apart, one file
 * for each Current, and join the account only when `messages_of` is asked for them.
 */
#include "demo_tov/account.h"

#include <algorithm>
#include <cctype>

#include "base/environment.h"
#include "base/text.h"
#include "demo_tov/refuse.h"
#include "demo_tov/store.h"

namespace tolvan::demo {
namespace {

Path messages_file(const std::string& id) { return own_directory() / "messages" / (id + ".json"); }

}  // namespace

Account new_account() {
    Json state{{"signed_in", true}, {"moment", 1500}, {"page", 50}};
    state["status"] = {{"version", "0.9.0-demo"},
                       {"daemon_pid", SERVICE_PID},
                       {"connected", true},
                       {"claude_signed_out", false},
                       {"agents", Json::array({"Claude Code (~/.local/bin/claude)"})}};
    state["names"][ME] = "Alex Rivera";
    state["machines"][THIS_MACHINE] = {{"name", "Alex's MacBook Pro"}, {"online", true}};
    // The tables start as empty objects because `value`, as `next_id` calls it, throws on null.
    for (const auto* table : {"currents", "sessions", "counters", "added", "blocked"}) state[table] = Json::object();
    return {.state = std::move(state)};
}

Account load_account() {
    Account account{.state = read_json(own_directory() / "state.json")};
    // Without a stored state the account is a fresh one, but signed out.
    if (account.state.is_null()) {
        account = new_account();
        account.state["signed_in"] = false;
    }
    return account;
}

void save_account(const Account& account) {
    // Only the messages that were loaded are written, and other files stay untouched. The state
    // goes last because its `last` tells `messages_of` that a file is worth reading, so the file
    // should be there by then.
    for (const auto& [id, messages] : account.messages) replace_file(messages_file(id), json_text(messages));
    replace_file(own_directory() / "state.json", json_text(account.state));
}

Json& messages_of(Account& account, const std::string& id) {
    // A first look makes a null entry, which means "not loaded yet". It ends as an array, so the
    // file is read at most once a command.
    auto& messages = account.messages[id];
    // A Current in which nothing was said has no file, or that of an earlier account.
    if (messages.is_null() && current_of(account, id).value("last", 0) > 0) messages = read_json(messages_file(id));
    if (messages.is_null()) messages = Json::array();
    return messages;
}

Json& current_of(Account& account, const std::string& id) {
    auto& currents = account.state["currents"];
    // Looked up first, because the brackets below would quietly create an entry for an unknown id.
    if (!currents.contains(id)) refuse("there's no Current " + id);
    return currents[id];
}

std::string next_id(Account& account, const std::string& prefix) {
    auto& counters = account.state["counters"];
    // An unknown prefix counts from zero, so its first number is 1. Counts only rise, and a number
    // isn't given out again after its entry is removed.
    const int number = counters.value(prefix, 0) + 1;
    counters[prefix] = number;
    return prefix + std::to_string(number);
}

Json person(const Account& account, const std::string& email) {
    auto made_up = email.substr(0, email.find('@'));
    if (!made_up.empty()) made_up[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(made_up[0])));
    return {{"email", email}, {"name", text_member(member(account.state, "names"), email).value_or(made_up)}};
}

std::string relay_address() {
    const auto given = env_text("TOV_RELAY").value_or("");
    // A variable that is set but empty counts as not set.
    return given.empty() ? "http://127.0.0.1:9" : std::string(without_trailing_slashes(given));
}

Json* find_by(Json& list, const std::string& key, const std::string& value) {
    const auto found = std::ranges::find_if(list, [&](const Json& entry) { return member(entry, key) == value; });
    return found == list.end() ? nullptr : &*found;
}

bool erase_by(Json& list, const std::string& key, const std::string& value) {
    const auto* const found = find_by(list, key, value);
    // A JSON array keeps its entries side by side, so the distance from the first one is the
    // index. The removal moves later entries, and pointers from `find_by` are no longer good after
    // it.
    if (found) list.erase(static_cast<std::size_t>(found - &list.front()));
    return found != nullptr;
}

}  // namespace tolvan::demo
