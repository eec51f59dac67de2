#pragma once

#include <functional>
#include <string>

#include "base/json.h"
#include "base/result.h"

namespace tolvan::shell {

// The page's promise resolves with the value, or rejects with the text.
using Answer = Result<Json>;

// May be copied, kept, and called from any thread. Only the first answer counts.
using Resolver = std::function<void(const Answer&)>;

struct PageCall {
    std::string command;
    // Always an object.
    Json arguments;
    Resolver resolve;
};

}  // namespace tolvan::shell
