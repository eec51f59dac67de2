/*
 * Converts between AppKit's upward coordinates and the shell's downward ones, and finds the screen
 * for a point. Both directions mirror y at the height of the first screen, so the same flip serves
 * for either.
 */
#include "host/appkit/screens.h"

#include <algorithm>
#include <cmath>

namespace tolvan::appkit {
namespace {

std::vector<Id> all_screens() { return items_of(send<"screens">(class_named<"NSScreen">())); }

// The first screen is not `mainScreen`, which is wherever the key window is.
Float flipped(Float y) {
    const auto screens = all_screens();
    return screens.empty() ? y : send<"frame", Rect>(screens.front()).size.height - y;
}

// Clamping finds the frame's closest point to the given one. Inside the frame they coincide, and
// the distance is 0.
Float distance(Point point, Rect frame) {
    const auto& [origin, size] = frame;
    return std::hypot(point.x - std::clamp(point.x, origin.x, origin.x + size.width),
                      point.y - std::clamp(point.y, origin.y, origin.y + size.height));
}

}  // namespace

shell::Rect shell_rect(Rect on_screen) {
    const auto& [origin, size] = on_screen;
    // The upper edge becomes the origin. On a screen 900 high, a rectangle at y 100 and 200 high
    // gives 900 - 300 = 600.
    return {{origin.x, flipped(origin.y + size.height)}, {size.width, size.height}};
}

Point native_point(shell::Point on_screen) { return {on_screen.x, flipped(on_screen.y)}; }

shell::Screen nearest_screen(shell::Point point) {
    const auto screens = all_screens();
    // `min` needs at least one element.
    if (screens.empty()) return {};
    const Id nearest = std::ranges::min(
        screens, {}, [from = native_point(point)](Id screen) { return distance(from, send<"frame", Rect>(screen)); });
    return {.work_area = shell_rect(send<"visibleFrame", Rect>(nearest)),
            .scale = send<"backingScaleFactor", Float>(nearest)};
}

}  // namespace tolvan::appkit
