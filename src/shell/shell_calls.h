#pragma once

#include <string_view>
#include <vector>

#include "shell/app.h"

// The calls that a page makes to the shell itself, as opposed to the program's commands.
namespace tolvan::shell {

bool is_shell_call(const PageCall& call);

// The calls that the shell carries out. Each is one that the permission table opens to both pages.
std::vector<std::string_view> provided_shell_calls();

// Checks the call against the permission table, and carries it out.
Answer answer_shell_call(App& app, std::string_view label, const PageCall& call);

}  // namespace tolvan::shell
