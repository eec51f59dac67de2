#pragma once

#include "demo_tov/account.h"
#include "demo_tov/command_line.h"

namespace tolvan::demo {

// Acts out the fault that is set for that first word. Returns when the command is to run all the same.
void suffer_fault(const std::string& word);

// The tool's words for being offline, when that is the fault for that first word.
std::optional<std::string> relay_error(const std::string& word);

void clear_faults();

Json cmd_fault(Account& account, const Call& call);
Json cmd_update(Account& account, const Call& call);

}  // namespace tolvan::demo
