#pragma once

#include <sys/types.h>

#include <array>

#include "base/command.h"
#include "base/descriptor.h"

namespace tolvan {

// The system call behind `start_child`. The child gets the given descriptors as its three standard streams (ours
// where one is not open) and no other, the default handling of every signal, and none of them blocked. In a group of
// its own, what it starts can be ended with it.
Result<pid_t> spawn(const Command& command, const std::array<Descriptor, 3>& streams, bool own_group = false);

}  // namespace tolvan
