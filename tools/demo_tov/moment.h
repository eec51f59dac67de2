#pragma once

#include <functional>

#include "base/command.h"

// Things that take time. No lock is held while waiting, and the run ends if the data directory goes.
namespace tolvan::demo {

// Gives up after ten minutes, so that no forgotten run stays for good.
void wait_until(const std::function<bool()>& condition);

void wait_a_moment();

// Runs "demo later" with these arguments in a process of its own, which holds none of our streams.
void start_later(const Arguments& arguments);

}  // namespace tolvan::demo
