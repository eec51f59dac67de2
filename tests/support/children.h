#pragma once

#include <sys/wait.h>

#include <cerrno>
#include <string>

#include "base/process.h"
#include "support/sandbox.h"

namespace tolvan::test {

// Waits until every process that this one started has ended and has been reaped. It reaps none itself.
[[nodiscard]] inline bool no_children_are_left() {
    return eventually([] {
        siginfo_t info{};
        return ::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) < 0 && errno == ECHILD;
    });
}

// Whether that process is running: one that has ended is not, though nobody may have reaped it since its parent went.
[[nodiscard]] inline bool is_running(pid_t id) {
    const auto state = run_to_end({"ps", {"-o", "stat=", "-p", std::to_string(id)}});
    return state && !state->standard_output.empty() && !state->standard_output.starts_with('Z');
}

}  // namespace tolvan::test
