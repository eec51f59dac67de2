#include <string>

#include "app/support/remote_control.h"
#include "base/clock.h"
#include "base/environment.h"
#include "base/system_paths.h"
#include "main/run_app.h"
#include "main/tool/installer.h"

namespace {

// The system's clock, with every wait divided: so a test need not sit through the application's long ones.
class QuickSleeps final : public tolvan::Clock {
  public:
    QuickSleeps(Clock& system, int divisor) : system_(system), divisor_(divisor) {}

    std::chrono::nanoseconds wall_time() override { return system_.wall_time(); }
    std::chrono::nanoseconds uptime() override { return system_.uptime(); }
    void sleep_for(std::chrono::nanoseconds duration) override { system_.sleep_for(duration / divisor_); }

  private:
    Clock& system_;
    const int divisor_;
};

}  // namespace

int main(int argc, char** argv) {
    const tolvan::Path root = tolvan::env_bytes("SANDBOX_ROOT").value();
    auto& paths = tolvan::system_paths();
    for (auto* path :
         {&paths.applications, &paths.volumes, &paths.homebrew_bin, &paths.local_bin, &paths.plist_buddy}) {
        *path = root / path->relative_path();
    }
    if (const auto divisor = tolvan::env_bytes("SLEEPS_DIVIDED_BY")) {
        tolvan::replace_clock(new QuickSleeps(tolvan::the_clock(), std::stoi(*divisor)));
    }
    // A test need not wait minutes for the tool's set-up to be given up.
    if (const auto limit = tolvan::env_bytes("SET_UP_LIMIT_MS")) {
        tolvan::set_up_limits().ended = std::chrono::milliseconds(std::stoi(*limit));
    }
    tolvan::test::start_remote_control();
    tolvan::run_app({argv, argv + argc});
}
