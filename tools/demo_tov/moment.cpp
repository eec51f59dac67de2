/*
 * Waits by polling a condition, and starts a second run of this same program for work that is to
 * happen later.
 */
#include "demo_tov/moment.h"

#include "base/clock.h"
#include "base/process.h"
#include "demo_tov/account.h"
#include "demo_tov/refuse.h"
#include "demo_tov/store.h"

namespace tolvan::demo {

using namespace std::chrono_literals;

void wait_until(const std::function<bool()>& condition) {
    const auto limit = the_clock().uptime() + 10min;
    while (!condition()) {
        the_clock().sleep_for(50ms);
        // Checked only after a sleep, so a condition that already holds returns at once.
        if (!path_exists(own_directory()) || the_clock().uptime() > limit) refuse("gave up waiting");
    }
}

void wait_a_moment() {
    const auto start = the_clock().uptime();
    // The account is loaded at each check, so a changed `moment` affects a wait already under way;
    // its start stays fixed.
    wait_until([&] { return the_clock().uptime() - start >= 1ms * load_account().state.value("moment", 0); });
}

void start_later(const Arguments& arguments) {
    Command command{.program = executable_path().value_or(Path()), .arguments = {"demo", "later"}};
    command.arguments.insert(command.arguments.end(), arguments.begin(), arguments.end());
    const auto started = start_child(command, {Stream::discarded, Stream::discarded, Stream::discarded});
    if (!started) refuse("can't start an agent: " + started.error());
}

}  // namespace tolvan::demo
