#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/files.h"

namespace tolvan {

using Arguments = std::vector<std::string>;

// A program that is ready to run. No shell ever reads it.
struct Command {
    // Without a "/" it is looked for on this process's search path.
    Path program;
    Arguments arguments;
    // Changes to the inherited environment: a variable without a value is removed.
    std::map<std::string, std::optional<std::string>> environment;
};

}  // namespace tolvan
