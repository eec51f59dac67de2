#pragma once

#include <string>

#include "base/command.h"
#include "base/result.h"

// Running the tool. Both wait for its download when it is missing, so neither belongs on the main thread.
namespace tolvan {

// The tool with exactly these arguments, and the environment that it should have.
Result<Command> tov_command(const Arguments& args);

// Its standard output, or why it failed in its own words. Any number may run at once, for as long as they like.
Result<std::string> run_tov(const Arguments& args);

}  // namespace tolvan
