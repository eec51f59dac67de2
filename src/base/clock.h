#pragma once

#include <chrono>
#include <cstdint>

namespace tolvan {

// All waiting and time-telling goes through one clock, so that a test can put its own in place.
class Clock {
  public:
    virtual ~Clock() = default;
    // Since 1970. It can be set, also backwards and to before 1970.
    virtual std::chrono::nanoseconds wall_time() = 0;
    // Never goes back, and stands still while the machine sleeps.
    virtual std::chrono::nanoseconds uptime() = 0;
    // The whole duration, whatever signals arrive.
    virtual void sleep_for(std::chrono::nanoseconds duration) = 0;
};

Clock& the_clock();
// Null brings the system's clock back.
void replace_clock(Clock* clock);

// Milliseconds since 1970; 0 when the clock is set to before that.
std::uint64_t wall_milliseconds();

}  // namespace tolvan
