#pragma once

#include <set>
#include <string>

#include "base/json.h"

namespace tolvan::generate {

// The full names of the shell calls that a capability opens. A permission is either a set of groups, each with its
// default calls, or a single "core:<group>:allow-<call>".
std::set<std::string> open_calls(const Json& capability, const Json& permission_sets);

}  // namespace tolvan::generate
