#pragma once

#include "demo_tov/account.h"
#include "demo_tov/command_line.h"

namespace tolvan::demo {

// Adds a message to a Current. The draft holds `text` and `by`, which is an address or the key of one of the Current's
// sessions; whatever else it holds (`at`, `summary`, `via`) goes into the message as it is.
void post(Account& account, const std::string& id, Json draft);

Json cmd_read(Account& account, const Call& call);
Json cmd_seen(Account& account, const Call& call);

}  // namespace tolvan::demo
