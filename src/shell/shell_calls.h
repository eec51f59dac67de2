#pragma once

#include <string_view>

#include "shell/app.h"

// The calls that a page makes to the shell itself, as opposed to the program's commands.
namespace tolvan::shell {

bool is_shell_call(const PageCall& call);

// Checks the call against the permission table, and carries it out.
Answer answer_shell_call(App& app, std::string_view label, const PageCall& call);

}  // namespace tolvan::shell
