#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tolvan::shell {

// The shell's own calls that are open, by full name ("plugin:app|version"), each with the labels of the windows that
// may make it.
using PermissionTable = std::map<std::string, std::vector<std::string>, std::less<>>;

bool is_allowed(const PermissionTable& table, std::string_view call, std::string_view window);

}  // namespace tolvan::shell
