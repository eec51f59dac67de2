#include "shell/placement.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace tolvan::test {
namespace {

using shell::Point;
using shell::Rect;
using shell::Size;

constexpr double BAR = 26;
constexpr Size PANEL{420, 470};
// Too short for the panel both below an icon on a side bar and above it.
constexpr Size SHORT{1280, 560};
constexpr Size COMMON{1440, 900};

struct Desktop {
    Rect icon;
    shell::Screen screen;
};

// A tray bar along the edge, with its icon towards the bar's far end as a tray lays it out. A bar that reserves its
// strip takes it from the work area; one that does not leaves the icon inside it.
Desktop with_bar(std::string_view edge, bool reserves, Size size) {
    const bool beside = edge == "left" || edge == "right";
    const Rect icon = beside ? Rect{{edge == "left" ? 1 : size.width - 25, size.height - 277}, {24, 16}}
                             : Rect{{size.width - 285, edge == "top" ? 1 : size.height - 25}, {24, 24}};
    Rect free{{0, 0}, size};
    if (reserves) {
        (beside ? free.size.width : free.size.height) -= BAR;
        if (edge == "left") free.origin.x = BAR;
        if (edge == "top") free.origin.y = BAR;
    }
    return {icon, {.work_area = free}};
}

TEST(Placement, ThePanelOpensUnderAboveOrBesideTheIconAndNeverOverIt) {
    const struct {
        std::string_view edge;
        bool reserves;
        Size screen;
        Point placed;
    } cases[] = {
        {"top", true, COMMON, {957, 26}},     {"top", false, COMMON, {957, 25}},
        {"bottom", true, COMMON, {957, 404}}, {"bottom", false, COMMON, {957, 405}},
        {"left", true, COMMON, {26, 153}},    {"left", false, COMMON, {0, 153}},
        {"right", true, COMMON, {994, 153}},  {"right", false, COMMON, {1020, 153}},
        {"top", true, SHORT, {797, 26}},      {"top", false, SHORT, {797, 25}},
        {"bottom", true, SHORT, {797, 64}},   {"bottom", false, SHORT, {797, 65}},
        {"left", true, SHORT, {26, 0}},       {"left", false, SHORT, {25, 56}},
        {"right", true, SHORT, {834, 0}},     {"right", false, SHORT, {835, 56}},
    };
    for (const auto& [edge, reserves, screen, placed] : cases) {
        const auto [icon, on] = with_bar(edge, reserves, screen);
        const auto [x, y] = shell::place_by_icon(icon, PANEL, on);
        EXPECT_EQ(std::pair(x, y), std::pair(placed.x, placed.y))
            << edge << (reserves ? ", reserved" : ", free") << ", on " << screen.width << " x " << screen.height;
    }
}

}  // namespace
}  // namespace tolvan::test
