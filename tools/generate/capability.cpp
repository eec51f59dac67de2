/*
 * Expands a capability's permissions into full call names. A permission that is a key of
 * `permission_sets` stands for groups, whose calls come from `defaults`; otherwise it must name a
 * single call.
 */
#include "capability.h"

#include <algorithm>
#include <stdexcept>

namespace tolvan::generate {
namespace {

std::string full_name(const std::string& group, const std::string& call) { return "plugin:" + group + "|" + call; }

// "core:window:allow-set-title" becomes "plugin:window|set_title": the group lies between the
// prefix and ":allow-", and dashes in the call turn into underscores. Other shapes throw.
std::string single_call(const std::string& permission) {
    constexpr std::string_view CORE = "core:";
    constexpr std::string_view ALLOW = ":allow-";
    const auto allow = permission.find(ALLOW, CORE.size());
    if (!permission.starts_with(CORE) || allow == std::string::npos) {
        throw std::runtime_error("unknown permission " + permission);
    }
    auto call = permission.substr(allow + ALLOW.size());
    std::ranges::replace(call, '-', '_');
    return full_name(permission.substr(CORE.size(), allow - CORE.size()), call);
}

}  // namespace

std::set<std::string> open_calls(const Json& capability, const Json& permission_sets) {
    // A set, so a call opened by two permissions is listed once, and the order is stable.
    std::set<std::string> calls;
    for (const auto& permission : capability.at("permissions").get<std::vector<std::string>>()) {
        if (!permission_sets.contains(permission)) {
            calls.insert(single_call(permission));
            continue;
        }
        for (const auto& group : permission_sets.at(permission).get<std::vector<std::string>>()) {
            for (const auto& call : permission_sets.at("defaults").at(group)) calls.insert(full_name(group, call));
        }
    }
    return calls;
}

}  // namespace tolvan::generate
