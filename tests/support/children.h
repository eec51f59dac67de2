#pragma once

#include <sys/wait.h>

#include <cerrno>

#include "support/sandbox.h"

namespace tolvan::test {

// Waits until every process that this one started has ended and has been reaped. It reaps none itself.
[[nodiscard]] inline bool no_children_are_left() {
    return eventually([] {
        siginfo_t info{};
        return ::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) < 0 && errno == ECHILD;
    });
}

}  // namespace tolvan::test
