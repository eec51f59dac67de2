/*
 * Runs app_setup on a fake host with the real window and run handlers, then plays the system's
 * part: closing, reopening, menu choices, clicked notifications and requests to exit. The results
 * are read from the windows' state and from the "open" and "quitting" events, which the fixture
 * subscribes to before setup starts.
 */
#include "main/setup.h"

#include "main/run_events.h"
#include "main/windows/windows.h"
#include "support/shell_fixture.h"

namespace tolvan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StartedApp : public ShellFixture {
  protected:
    StartedApp() {
        ::setenv("TOLVAN_NO_TELEMETRY", "", 1);
        app.handlers = {.window_event = on_window_event, .run_event = on_run_event};
        listen_to({"open", "quitting"});
    }

    void start_in_background() { ASSERT_TRUE(app_setup(app, {"Tolvan", "--background"})); }
};

TEST_F(StartedApp, ShowsTheMainWindowAndTheTrayIconUnderTheLabsName) {
    ::setenv("TOLVAN_LAB", " beta", 1);
    // Not quite the background option: only the exact word keeps the window hidden.
    ASSERT_TRUE(app_setup(app, {"Tolvan", "--backgrounds"}));
    EXPECT_TRUE(main_window.focused && !panel.visible);
    // The lab's leading space is kept, hence the two spaces after the dot.
    EXPECT_EQ(main_window.title, "Tolvan ·  beta (lab)");
    EXPECT_EQ(host.tray_icon.value().tooltip, main_window.title);

    core.close_requested("main");
    // Closing the main window only hides it, and the app runs on.
    EXPECT_FALSE(main_window.visible || host.stopped);
}

TEST_F(StartedApp, StaysHiddenInTheBackgroundUntilReopened) {
    ::setenv("TOLVAN_LAB", " \u00a0", 1);
    start_in_background();
    EXPECT_FALSE(main_window.visible);
    // A lab of nothing but white space, the no-break space included, counts as none.
    EXPECT_EQ(main_window.title, "Tolvan");

    main_window.minimized = true;
    core.reopen_requested();
    EXPECT_TRUE(main_window.focused);
    EXPECT_THAT(take_events(main_window), IsEmpty());
}

// The system may ask the person before the first look into Downloads, and the look waits for their answer.
TEST_F(StartedApp, AnInstalledCopyTidiesUpBehindItsWindowWithoutWaitingForIt) {
    // The script marks that it was asked, then waits for "answered" for at most 200 turns of 0.05
    // seconds, about 10 seconds. After that it fails for a third argument inside the home
    // directory and prints "ours" for one elsewhere.
    stand_in(bin / "PlistBuddy", R"(touch "$HOME/asked"
        tries=0; until [ -e "$HOME/answered" ]; do
            [ $tries -lt 200 ] || { touch "$HOME/gave up"; exit 1; }; tries=$((tries + 1)); sleep 0.05
        done
        case $3 in "$HOME"/*) exit 1;; esac; echo ours)");
    stand_in(bin / "hdiutil");

    ASSERT_TRUE(app_setup(app, {"Tolvan", "--installed"}));
    EXPECT_TRUE(main_window.focused && host.tray_icon);
    ASSERT_TRUE(eventually([&] { return path_exists(home / "asked"); }));
    // The question is still open, so nothing may have been done with a disk image yet, although
    // setup has already returned.
    EXPECT_THAT(runs_of("hdiutil"), IsEmpty());

    put(home / "answered", "");
    EXPECT_TRUE(eventually([&] { return runs_of("hdiutil").size() == 1; }));
    // Shows that the answer released the script, and not its own time limit.
    EXPECT_FALSE(path_exists(home / "gave up"));
}

TEST_F(StartedApp, AMenuThatCannotBeSetStopsTheSetup) {
    host.failure = "no menu";
    EXPECT_EQ(app_setup(app, {}).error(), "no menu");
    // The menu therefore has to be set before the window and the tray icon appear.
    EXPECT_FALSE(main_window.visible || host.tray_icon);
}

TEST_F(StartedApp, TheMenuAndNotificationsOpenTheMainWindowAtTheirTarget) {
    start_in_background();
    // Shown first, so that the last check proves that opening the main window hides the panel.
    panel.show();
    core.menu_item_chosen("Settings");
    core.menu_item_chosen(host.menu.at(0).items.at(2).id);
    for (const char* extra : {R"({"open": {"current": "abc"}})", R"({"open": null})", "{}", ""}) {
        core.notification_clicked(extra);
    }
    // Six calls give five events, as the two menu choices raise only one between them. An explicit
    // null target stays null, while a missing one and an empty text both become {}.
    EXPECT_THAT(take_events(main_window), ElementsAre(R"(open {"settings":true})", R"(open {"current":"abc"})",
                                                      "open null", "open {}", "open {}"));
    EXPECT_THAT(take_events(panel), IsEmpty());
    EXPECT_TRUE(main_window.focused && !panel.visible);
}

TEST_F(StartedApp, TheFirstExitRequestIsAnnouncedAndHeldBack) {
    app.exit(3);
    // The first request only announces the end. The posted tasks run here must not stop the host
    // yet; that comes later, which gives the windows time to react.
    host.run_posted_tasks();
    EXPECT_FALSE(host.stopped);
    EXPECT_TRUE(run_until([&] { return host.stopped; }));
    // The 3 passed to exit is not what the app ends with.
    EXPECT_EQ(app.exit_status(), 0);
    EXPECT_THAT(take_events(main_window), ElementsAre("quitting null"));
    EXPECT_THAT(take_events(panel), ElementsAre("quitting null"));
}

}  // namespace
}  // namespace tolvan::test
