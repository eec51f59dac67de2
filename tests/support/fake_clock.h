#pragma once

#include <atomic>
#include <chrono>
#include <thread>

#include "base/clock.h"

namespace tolvan::test {

// While it lives, time stands still unless the test moves it or somebody sleeps. A sleep takes next to no real time.
class FakeClock : public Clock {
  public:
    FakeClock() { replace_clock(this); }
    ~FakeClock() override { replace_clock(nullptr); }

    std::chrono::nanoseconds wall_time() override { return wall_at_start_.load() + uptime(); }
    std::chrono::nanoseconds uptime() override { return std::chrono::nanoseconds(passed_); }

    void sleep_for(std::chrono::nanoseconds duration) override {
        advance(duration);
        std::this_thread::yield();
    }

    void advance(std::chrono::nanoseconds duration) { passed_ += duration.count(); }
    void set_wall_time(std::chrono::nanoseconds time) { wall_at_start_ = time - uptime(); }

  private:
    std::atomic<std::chrono::nanoseconds> wall_at_start_{std::chrono::seconds(1'800'000'000)};
    std::atomic<std::int64_t> passed_ = 0;
};

// For a test whose detached threads may ask the time after it has ended.
inline FakeClock& lasting_fake_clock() {
    static auto* const clock = new FakeClock;
    return *clock;
}

}  // namespace tolvan::test
