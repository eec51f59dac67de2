#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/command.h"
#include "base/descriptor.h"

namespace tolvan::shell {

// Held by the one running instance. The socket carries the word from a later launch. When nobody answers there, the
// lock decides who takes over, because it ends with its process however that ends.
struct InstanceClaim {
    Descriptor lock;
    Descriptor socket;
};

// None when another instance is running; it has then been handed the arguments and the working directory.
Result<std::optional<InstanceClaim>> claim_instance(const std::string& identifier, const Arguments& arguments);

using SecondLaunchHandler = std::function<void(const Arguments& arguments, const std::string& directory)>;

// Keeps the claim for the rest of the process, and calls the handler on a thread of its own.
void listen_for_launches(InstanceClaim claim, SecondLaunchHandler handler);

}  // namespace tolvan::shell
