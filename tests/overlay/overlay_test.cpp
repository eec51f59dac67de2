/*
 * Checks a folder of newer page files laid over the embedded ones, and the thread that reloads the
 * windows when that folder changes. A file is served from the folder only while its mark and
 * version are valid; otherwise the embedded one is. The watcher runs on a clock that the test
 * steps, so each look at the folder happens on demand.
 */
#include <atomic>

#include "base/clock.h"
#include "main/generated.h"
#include "overlay/overlay_assets.h"
#include "overlay/version_watcher.h"
#include "shell/page_server.h"
#include "support/shell_fixture.h"

namespace tolvan::test {
namespace {

class Overlay : public ShellFixture {
  protected:
    Overlay() {
        put(folder / "shell.json", R"({"needs": 5})");
        put(folder / "version", "1");
        put(folder / "lib.js", "newer");
    }

    std::string served(const std::string& path) const {
        return serve_page(*overlaid.assets, "app://localhost/" + path).value().bytes;
    }

    std::string embedded(std::string_view key) const { return app.context().assets->get(key).value(); }

    const Path folder = data / "app";
    // Made before the constructor's body writes the files, so the overlay must look at the folder
    // when a page is asked for, not when it is installed.
    const shell::AppContext overlaid = install_asset_overlay(generated_context(page_table()));
};

TEST_F(Overlay, ReplacesTheFilesItHasWhileItsMarkAndVersionHold) {
    EXPECT_EQ(served("lib.js"), "newer");
    EXPECT_TRUE(served("qr.js") == embedded("/qr.js"));

    // The number must be the integer 5: another number, a string, 5.0, a list and broken JSON all
    // bring back the embedded file.
    for (const char* mark : {R"({"needs": 4})", R"({"needs": "5"})", R"({"needs": 5.0})", "[5]", "{"}) {
        put(folder / "shell.json", mark);
        EXPECT_TRUE(served("lib.js") == embedded("/lib.js")) << mark;
    }
    put(folder / "shell.json", R"({"needs": 5})");
    put(folder / "version", "\xff");
    EXPECT_TRUE(served("lib.js") == embedded("/lib.js"));
}

TEST_F(Overlay, ReadsNoFileButTheOneNamed) {
    const auto secret = put(data / "config.json", "secret");
    // Joining an absolute path to a folder drops the folder, so those are tried as well as the
    // dots. The length of 7 keeps the zero byte after "lib.js".
    for (const auto& path : Arguments{"../config.json", "%2e%2e%2fconfig.json", "/" + secret.native(),
                                      "%2f" + secret.native(), "lib.js%00.css", std::string("lib.js\0", 7)}) {
        EXPECT_TRUE(served(path) == embedded("/index.html")) << path;
    }
}

// Each sleep lasts until the test ends it.
struct SteppedClock final : Clock {
    std::atomic<int> begun = 0;
    std::atomic<int> ended = 0;

    std::chrono::nanoseconds wall_time() override { return {}; }
    std::chrono::nanoseconds uptime() override { return {}; }

    void sleep_for(std::chrono::nanoseconds duration) override {
        EXPECT_EQ(duration, std::chrono::seconds(30));
        // Waits while ended equals the number of sleeps begun before this one. The first waits on
        // 0, and raising ended to 1 frees it; the second then waits on 1.
        ended.wait(begun++);
    }
};

TEST_F(Overlay, ANewVersionIsLoadedOnlyWhileNoWindowShows) {
    // The watcher never ends, so its clock may not either.
    auto& clock = *new SteppedClock;
    replace_clock(&clock);
    start_thread([&handle = app] { watch_installed_ui(handle); });
    const auto asleep = [&] { return clock.begun > clock.ended; };
    // Lets one sleep end and waits for the next to begin, by when the look is over and its tasks
    // are posted. The first load of each window isn't counted.
    const auto reloads_after_a_look = [&] {
        ++clock.ended;
        clock.ended.notify_all();
        EXPECT_TRUE(run_until(asleep));
        host.run_posted_tasks();
        EXPECT_EQ(main_window.loads.size(), panel.loads.size());
        return panel.loads.size() - 1;
    };
    ASSERT_TRUE(run_until(asleep));

    EXPECT_EQ(reloads_after_a_look(), 0);
    put(folder / "version", "1\n");
    // The change seen while the panel shows is kept, not forgotten: it is loaded once the panel
    // hides, and only once. Removing the folder counts as a change too.
    panel.visible = true;
    EXPECT_EQ(reloads_after_a_look(), 0);
    panel.visible = false;
    EXPECT_EQ(reloads_after_a_look(), 1);
    EXPECT_EQ(reloads_after_a_look(), 1);
    remove_path(folder);
    EXPECT_EQ(reloads_after_a_look(), 2);
}

}  // namespace
}  // namespace tolvan::test
