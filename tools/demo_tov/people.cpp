/*
 * Handles who is in a Current, whom the person has added on their own, and whom they have blocked.
 * Members are entries in a Current's `people`, while `added` and `blocked` are objects in the
 * state whose keys are the addresses. The list of people is worked out from the Currents and
 * `added` at each request, and isn't stored.
 */
#include "demo_tov/people.h"

#include "demo_tov/currents.h"
#include "demo_tov/refuse.h"

namespace tolvan::demo {
namespace {

std::string checked_address(const std::string& email) {
    if (!email.contains('@')) refuse(email + " isn't an email address");
    if (email.ends_with(".invalid")) refuse("no mail reaches " + email);
    return email;
}

}  // namespace

Json cmd_add(Account& account, const Call& call) {
    const auto email = checked_address(call.values[0]);
    auto& people = current_of(account, call.values[1])["people"];
    // Someone already there keeps their entry, so adding a member again doesn't undo their
    // `joined`.
    if (!find_by(people, "email", email)) people.push_back({{"email", email}, {"joined", false}});
    return {};
}

Json cmd_remove(Account& account, const Call& call) {
    const auto& email = call.values[0];
    auto& current = current_of(account, call.values[1]);
    if (current["owner"] != ME) refuse("only the Current's owner can take someone out");
    if (!erase_by(current["people"], "email", email)) refuse(email + " isn't in this Current");
    // One person can have several sessions, so this goes on until none is found. Each is copied
    // before the erase, because `session` points into the list being changed. Under
    // `past_sessions`, `post` can still name their author.
    while (const auto* const session = find_by(current["sessions"], "email", email)) {
        current["past_sessions"].push_back(*session);
        erase_by(current["sessions"], "email", email);
    }
    return {};
}

Json cmd_people(Account& account, const Call&) {
    std::map<std::string, Json> shared;
    // Starts added people with an empty list, so they appear even when they share no Current.
    for (const auto& added : account.state["added"].items()) shared[added.key()] = Json::array();
    for (const auto& [id, current] : account.state["currents"].items()) {
        if (!is_member(current)) continue;
        for (const auto& someone : current["people"]) {
            // Creates the entry for someone not seen before; pushing onto null makes an array.
            shared[someone.at("email")].push_back({{"id", id}, {"name", current["name"]}});
        }
    }
    // The person is in each Current counted here, and would otherwise be listed among their own
    // contacts.
    shared.erase(ME);

    auto people = Json::array();
    for (const auto& [email, currents] : shared) {
        people.push_back(person(account, email));
        people.back().update({{"currents", currents}, {"added", account.state["added"].contains(email)}});
    }
    return {{"people", people}};
}

Json cmd_people_add(Account& account, const Call& call) {
    account.state["added"][checked_address(call.values[0])] = true;
    return cmd_people(account, call);
}

Json cmd_people_remove(Account& account, const Call& call) {
    account.state["added"].erase(call.values[0]);
    return cmd_people(account, call);
}

Json cmd_blocked(Account& account, const Call&) {
    auto emails = Json::array();
    for (const auto& blocked : account.state["blocked"].items()) emails.push_back(blocked.key());
    return {{"blocked", emails}};
}

Json cmd_block(Account& account, const Call& call) {
    // The key is what counts, so blocking an address twice leaves one entry.
    account.state["blocked"][call.values[0]] = true;
    return {};
}

Json cmd_unblock(Account& account, const Call& call) {
    account.state["blocked"].erase(call.values[0]);
    return {};
}

}  // namespace tolvan::demo
