/*
 * Keeps the Currents in the account's state, an object keyed by id, and answers the commands that
 * list, make, rename, link, join and leave them. Membership is an entry in a Current's `people`
 * with `joined` true, while an `invitation` on the Current stands for one not yet taken up.
 * Joining by link or by id goes through the same function, so both leave the same state behind.
 * The handlers only edit the account in memory.
 */
#include "demo_tov/currents.h"

#include <algorithm>

#include "base/clock.h"
#include "base/text.h"
#include "demo_tov/refuse.h"

namespace tolvan::demo {
namespace {

// Only blankness is judged on the trimmed text; the name is returned with its outer spaces intact.
std::string checked_name(const std::string& name) {
    if (trimmed(name).empty()) refuse("a Current needs a name");
    return name;
}

std::string link_of(const Json& current) { return relay_address() + "/c/" + current.value("link_code", ""); }

// Takes the Current by value, so the changes made for display never reach the stored one.
Json listed(const Account& account, const std::string& id, Json current) {
    current["id"] = id;
    // The link is built from the code, so this has to happen before the code is erased.
    if (current.contains("link_code")) current["link"] = link_of(current);
    current.erase("link_code");
    if (current["sessions"].is_null()) current["sessions"] = Json::array();
    // Each entry keeps its own fields, such as `joined`, and gains those of the person; on a
    // shared key the person's value wins.
    for (auto& someone : current["people"]) someone.update(person(account, someone["email"]));
    return current;
}

}  // namespace

std::string make_current(Account& account, const std::string& name) {
    auto id = next_id(account, "new-");
    auto& current = account.state["currents"][id];
    // A blank name ends the run here, when the entry exists only in memory.
    current = {{"name", checked_name(name)}, {"at", wall_milliseconds()}, {"owner", ME}};
    current["people"].push_back({{"email", ME}, {"joined", true}});
    return id;
}

void join_current(Json& current, const std::string& email) {
    const auto* const known = find_by(current["people"], "email", email);
    // Leaving early keeps the first `joined_at`.
    if (known && member(*known, "joined") == true) return;
    // Someone invited already has an entry with `joined` false. Replacing it keeps one entry per
    // address, and moves the person to the end of the list. `known` points into this list and must
    // not be used from here on.
    erase_by(current["people"], "email", email);
    current["people"].push_back({{"email", email}, {"joined", true}, {"joined_at", wall_milliseconds()}});
    if (email == ME) current.erase("invitation");
}

bool is_member(const Json& current) {
    return std::ranges::any_of(member(current, "people"), [](const Json& someone) {
        return member(someone, "email") == ME && member(someone, "joined") == true;
    });
}

Json currents_list(const Account& account) {
    Json list{{"currents", Json::array()}, {"invitations", Json::array()}};
    for (const auto& [id, current] : member(account.state, "currents").items()) {
        // Membership goes before a leftover invitation, so a Current is never in both lists. One
        // with neither, as after `cmd_leave`, is in none.
        if (is_member(current)) {
            list["currents"].push_back(listed(account, id, current));
        } else if (const auto& invitation = member(current, "invitation"); !invitation.is_null()) {
            list["invitations"].push_back({{"current", {{"id", id}, {"name", member(current, "name")}}},
                                           {"from", person(account, invitation.at("from"))},
                                           {"at", member(invitation, "at")}});
        }
    }
    return list;
}

Json cmd_currents(Account& account, const Call&) { return currents_list(account); }

Json cmd_new(Account& account, const Call& call) {
    return {{"current", {{"id", make_current(account, call.values[0])}}}};
}

Json cmd_rename(Account& account, const Call& call) {
    current_of(account, call.values[0])["name"] = checked_name(call.values[1]);
    return {};
}

Json cmd_link(Account& account, const Call& call) {
    auto& current = current_of(account, call.values[0]);
    // The first request makes a code and later ones repeat it. With --new the code is replaced,
    // and `cmd_bind` then compares against the new link only.
    if (call.has("--new") || !current.contains("link_code")) current["link_code"] = next_id(account, "k7Qm2x");
    return {{"link", link_of(current)}};
}

Json cmd_bind(Account& account, const Call& call) {
    for (const auto& [id, current] : account.state["currents"].items()) {
        // A Current without a code has a link ending in "/c/". The given link has lost its
        // trailing slashes, so it can't match such a Current.
        if (link_of(current) != without_trailing_slashes(call.values[0])) continue;
        join_current(current, ME);
        return {{"current", id}};
    }
    refuse("that link doesn't work any more");
}

Json cmd_join(Account& account, const Call& call) {
    join_current(current_of(account, call.values[0]), ME);
    return {};
}

// Serves `decline` as well as `leave`, so it clears both the entry in `people` and the invitation.
// The Current itself stays in the state.
Json cmd_leave(Account& account, const Call& call) {
    auto& current = current_of(account, call.values[0]);
    erase_by(current["people"], "email", ME);
    current.erase("invitation");
    return {};
}

}  // namespace tolvan::demo
