#pragma once

#include <string>

#include "base/this_process.h"

// A run that fails ends on the spot. Nothing is saved before a command has finished, so nothing is left half done.
namespace tolvan::demo {

[[noreturn]] inline void refuse(const std::string& why) {
    report("tov: " + why);
    end_process(1);
}

[[noreturn]] inline void refuse_usage(const std::string& why) {
    report("error: " + why + "\n\nFor more information, try '--help'.");
    end_process(2);
}

}  // namespace tolvan::demo
