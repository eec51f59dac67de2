/*
 * Sends tray and focus events through the shell's core to the app's handlers and checks where and
 * whether the panel shows. A left button's release toggles it, losing focus hides it, and the
 * icon's place decides its position. The fake clock stands in for the time between a blur and the
 * click that caused it.
 */
#include "main/windows/windows.h"

#include "support/fake_clock.h"
#include "support/shell_fixture.h"

namespace tolvan::test {
namespace {

using namespace std::chrono_literals;
using shell::Point;
using shell::Size;
using shell::TrayEvent;

class Panel : public ShellFixture {
  protected:
    Panel() { app.handlers = {.window_event = on_window_event, .tray_event = on_tray_event}; }

    // False means that the click hid the panel or was ignored.
    bool shows_after_click(shell::Rect icon = {{700, 0}, {31, 24}}) {
        core.tray_used({.kind = TrayEvent::Kind::press, .icon = icon});
        core.tray_used({.kind = TrayEvent::Kind::release, .icon = icon});
        return panel.visible;
    }

    FakeClock clock;
};

TEST_F(Panel, OnlyALeftClickTogglesIt) {
    core.tray_used({.kind = TrayEvent::Kind::release, .button = TrayEvent::Button::right});
    core.tray_used({.kind = TrayEvent::Kind::double_click});
    EXPECT_FALSE(panel.visible);
    EXPECT_TRUE(shows_after_click() && panel.focused);
    EXPECT_FALSE(shows_after_click());
}

TEST_F(Panel, TheClickThatBlurredItDoesNotReopenIt) {
    ASSERT_TRUE(shows_after_click());
    core.focus_changed("main", false);
    EXPECT_TRUE(panel.visible);
    // A click on the icon takes the focus first, which hides the panel, and its release would open
    // it again. Clicks within 300 ms of the blur are therefore ignored.
    core.focus_changed("panel", false);
    clock.advance(299ms);
    EXPECT_FALSE(shows_after_click());
    clock.advance(1ms);
    EXPECT_TRUE(shows_after_click());

    core.focus_changed("panel", false);
    // The blur now lies an hour ahead. Taken as recent, it would keep the panel shut for that
    // hour.
    clock.set_wall_time(clock.wall_time() - 1h);
    EXPECT_TRUE(shows_after_click()) << "after the clock was set back";
}

TEST_F(Panel, OpensUnderTheIconAndInsideTheWorkArea) {
    // The panel is 420 wide and here 320 high. Centred under the first icon it starts at 700 +
    // 15.5 - 210 = 505.5, which becomes 505 at scale 1 but is a whole pixel at scale 2. The third
    // would start at 1205 and is held to 1440 - 420 = 1020; its bar is at the bottom, so the top
    // is 870 - 320 = 550.
    const struct {
        shell::Screen screen;
        shell::Rect icon;
        Point expected;
    } cases[] = {
        {{{{0, 24}, {1440, 876}}, 1}, {{700, 0}, {31, 24}}, {505, 24}},
        {{{{0, 24}, {1440, 876}}, 2}, {{700, 0}, {31, 24}}, {505.5, 24}},
        {{{{0, 0}, {1440, 870}}, 1}, {{1400, 870}, {30, 30}}, {1020, 550}},
        {{{{-1440, 24}, {1440, 876}}, 1}, {{-1430, 0}, {30, 24}}, {-1440, 24}},
        // Bars that leave the whole screen to the work area.
        {{{{0, 0}, {1440, 900}}, 1}, {{700, 2}, {31, 24}}, {505, 26}},
        {{{{0, 0}, {1440, 900}}, 1}, {{700, 874}, {31, 24}}, {505, 554}},
    };
    for (const auto& [screen, icon, expected] : cases) {
        host.screen = screen;
        panel.hide();
        ASSERT_TRUE(shows_after_click(icon));
        EXPECT_EQ(panel.position, expected) << panel.position.x << ", " << panel.position.y;
    }
}

TEST_F(Panel, ATrayThatDoesNotSayWhereItIsLeavesItWhereItWas) {
    panel.position = {300, 40};
    core.tray_used({.kind = TrayEvent::Kind::release});
    EXPECT_TRUE(panel.visible);
    EXPECT_EQ(panel.position, (Point{300, 40}));
}

TEST_F(Panel, ItsHeightIsBoundedAndMovesItOnlyWhileItShows) {
    // This event only tells where the icon is. Once the panel shows, a height of 400 puts its top
    // at 870 - 400 = 470, so that it still ends at the icon.
    core.tray_used({.icon = shell::Rect{{700, 870}, {30, 30}}});
    for (const auto& [asked, given] : {std::pair(100.0, 160.0), {300.5, 300.5}, {1000, 720}}) {
        cmd_panel_height(app, asked);
        EXPECT_EQ(panel.content_size, (Size{420, given}));
    }
    EXPECT_EQ(panel.position, Point{});
    panel.show();
    cmd_panel_height(app, 400);
    EXPECT_EQ(panel.position, (Point{505, 470}));
}

}  // namespace
}  // namespace tolvan::test
