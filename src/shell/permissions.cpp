/*
 * Allows a call only to windows listed under its name; a call without an entry is refused.
 */
#include "shell/permissions.h"

#include <algorithm>

namespace tolvan::shell {

bool is_allowed(const PermissionTable& table, std::string_view call, std::string_view window) {
    const auto entry = table.find(call);
    return entry != table.end() && std::ranges::find(entry->second, window) != entry->second.end();
}

}  // namespace tolvan::shell
