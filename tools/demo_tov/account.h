#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/json.h"

namespace tolvan::demo {

inline constexpr const char* ME = "alex@example.com";
inline constexpr const char* THIS_MACHINE = "macbook";
// Higher than any system gives out, so that it names no real process.
inline constexpr int SERVICE_PID = 4'242'424;

// What the relay and this computer know, for the length of one command.
struct Account {
    Json state;
    // By Current id, loaded when first asked for: most commands need none of them.
    std::map<std::string, Json> messages;
};

// Signed in, with nothing in it yet.
Account new_account();
Account load_account();
void save_account(const Account& account);

Json& messages_of(Account& account, const std::string& id);
// Refuses an id that names none.
Json& current_of(Account& account, const std::string& id);

// The prefix and the next of its numbers: "new-1", "new-2".
std::string next_id(Account& account, const std::string& prefix);
// {email, name}
Json person(const Account& account, const std::string& email);
std::string relay_address();

// The first entry of a list that has that text under that key, or null.
Json* find_by(Json& list, const std::string& key, const std::string& value);
// Removes that entry, and answers whether there was one.
bool erase_by(Json& list, const std::string& key, const std::string& value);

}  // namespace tolvan::demo
