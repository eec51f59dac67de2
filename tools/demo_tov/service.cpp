/*
 * Builds reports of the account's computers and sessions, and writes the same knowledge out as
 * files in the data directory. The commands answer from `account.state`, mostly by laying stored
 * values over defaults, so a key that the state lacks still shows up. `publish` turns that state
 * into files, and shares `status` with its command, so both tell the same story. Signing out takes
 * some of these files away instead of emptying them.
 */
#include "demo_tov/service.h"

#include "demo_tov/currents.h"
#include "demo_tov/faults.h"
#include "demo_tov/store.h"

namespace tolvan::demo {
namespace {

// The stored entry is laid over the defaults, so `kind` stays null unless the state sets it. An
// unknown id throws at `at`.
Json machine(const Account& account, const std::string& id) {
    Json entry{{"id", id}, {"kind", nullptr}};
    entry.update(member(account.state, "machines").at(id));
    return entry;
}

Json status(const Account& account) {
    Json answer{{"relay", relay_address()}, {"email", ME}, {"daemon_pid", nullptr}, {"connected", nullptr}};
    answer["machine"] = {{"id", THIS_MACHINE}, {"name", machine(account, THIS_MACHINE)["name"]}};
    answer.update(member(account.state, "status"));
    // Applied last, so that a relay error wins over a stored `connected` of true.
    if (const auto error = relay_error("status")) answer.update({{"connected", nullptr}, {"relay_error", *error}});
    return answer;
}

// Null takes the file away.
void publish_file(const char* name, const Json& content) {
    if (content.is_null()) {
        remove_path(data_directory() / name);
    } else {
        replace_file(data_directory() / name, json_text(content));
    }
}

// A session's file is empty: its name, the session's key, carries the news. Files of sessions that
// are gone or closed go first, then each open session gets its file.
void publish_live(const Json& sessions) {
    const auto live = data_directory() / "live";
    const auto is_open = [&](const std::string& key) { return member(member(sessions, key), "open") == true; };
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(live, ignored)) {
        if (!is_open(file.path().filename())) remove_path(file.path());
    }
    for (const auto& session : sessions.items()) {
        if (is_open(session.key())) replace_file(live / session.key(), "");
    }
}

}  // namespace

void publish(const Account& account) {
    const bool signed_in = member(account.state, "signed_in") == true;
    const auto now = signed_in ? status(account) : Json();
    publish_file("currents.json", signed_in ? currents_list(account) : Json());
    // Written whether signed in or not, unlike its neighbours, which a null takes away.
    publish_file("config.json", {{"relay", relay_address()}, {"machine", member(now, "machine")}});
    publish_file("status.json", now);
    publish_file("daemon.pid", member(now, "daemon_pid"));
    publish_live(member(account.state, "sessions"));
}

Json cmd_status(Account& account, const Call&) { return status(account); }

Json cmd_sessions(Account& account, const Call&) {
    auto here = machine(account, THIS_MACHINE);
    here["sessions"] = Json::array();
    if (account.state["signed_in"] != true) here["id"] = "this";
    for (const auto& [key, session] : account.state["sessions"].items()) {
        // Pushed with defaults first and updated after, so a session stored without `open` or
        // `busy` reads as false.
        here["sessions"].push_back({{"id", key}, {"open", false}, {"busy", false}});
        here["sessions"].back().update(session);
    }
    return Json::array({here});
}

Json cmd_machines(Account& account, const Call&) {
    auto list = Json::array();
    for (const auto& entry : account.state["machines"].items()) list.push_back(machine(account, entry.key()));
    return list;
}

Json cmd_setup(Account& account, const Call&) {
    account.state["status"].update({{"daemon_pid", SERVICE_PID}, {"connected", true}});
    return {};
}

}  // namespace tolvan::demo
