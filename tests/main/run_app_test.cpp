#include "main/run_app.h"

#include <thread>

#include "base/this_process.h"
#include "shell/single_instance.h"
#include "support/fake_host.h"
#include "support/sandbox.h"

namespace tolvan::test {
namespace {

// Its event loop runs for a while before it is ready, and ends the process with 0 when the main window shows.
struct SlowHost final : FakeHost {
    void run(shell::HostListener& listener) override {
        for (int turn = 0; turn < 100; ++turn) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            run_posted_tasks();
        }
        listener.ready();
        const bool shown = eventually([&] {
            run_posted_tasks();
            return windows.at("main")->visible;
        });
        end_process(shown ? 0 : 1);
    }
};

using RunApp = Sandbox;

TEST_F(RunApp, ASecondLaunchDuringStartUpStillShowsTheMainWindow) {
    ::setenv("TOLVAN_NO_TELEMETRY", "", 1);
    EXPECT_EXIT(run_app({"Tolvan", "--background"}), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tolvan::test

// The second launch comes while the first is still connecting to the desktop.
tolvan::Result<std::unique_ptr<tolvan::shell::Host>> tolvan::shell::make_host(const HostSettings& settings) {
    if (claim_instance(settings.identifier, {"Tolvan"}).value()) return std::unexpected("both launches stayed");
    return std::make_unique<test::SlowHost>();
}
