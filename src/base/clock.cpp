/*
 * Hands out one process-wide clock, the system's unless a replacement is set, and derives wall
 * milliseconds from whichever is current.
 */
#include "base/clock.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <thread>

namespace tolvan {
namespace {

using namespace std::chrono;

#ifdef __APPLE__
// Apple's CLOCK_MONOTONIC keeps counting during sleep, unlike the one on Linux, so it would not do
// here.
constexpr clockid_t UPTIME_CLOCK = CLOCK_UPTIME_RAW;
#else
constexpr clockid_t UPTIME_CLOCK = CLOCK_MONOTONIC;
#endif

class SystemClock final : public Clock {
  public:
    nanoseconds wall_time() override { return system_clock::now().time_since_epoch(); }

    nanoseconds uptime() override {
        timespec now{};
        ::clock_gettime(UPTIME_CLOCK, &now);
        return seconds(now.tv_sec) + nanoseconds(now.tv_nsec);
    }

    void sleep_for(nanoseconds duration) override { std::this_thread::sleep_for(duration); }
};

std::atomic<Clock*> REPLACEMENT = nullptr;

}  // namespace

Clock& the_clock() {
    // Never destroyed: detached threads may ask the time while the process ends.
    static Clock* const system = new SystemClock;
    // Read once, so that a change from another thread cannot put null between the test and the
    // use.
    Clock* const replacement = REPLACEMENT;
    return replacement ? *replacement : *system;
}

// The clock is not owned: it must outlive its last use by any thread.
void replace_clock(Clock* clock) { REPLACEMENT = clock; }

std::uint64_t wall_milliseconds() {
    // Clamped before the result turns unsigned: one millisecond before 1970 would otherwise come
    // out as 2^64 - 1.
    return duration_cast<milliseconds>(std::max(the_clock().wall_time(), nanoseconds::zero())).count();
}

}  // namespace tolvan
