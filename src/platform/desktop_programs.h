#pragma once

#include <string>
#include <vector>

#include "base/command.h"

// The programs behind the system actions, best first. The first one that can be started does the job.
namespace tolvan {

// Each prints the chosen folder, or fails when the person cancels.
std::vector<Command> folder_choosers(const std::string& prompt);

std::vector<Command> terminals();

// Each hands a path or an address to its default application.
std::vector<Command> openers(const std::string& target);

}  // namespace tolvan
