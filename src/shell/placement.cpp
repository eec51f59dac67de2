#include "shell/placement.h"

#include <algorithm>
#include <cmath>

namespace tolvan::shell {
namespace {

// A window longer than the room keeps its start in view.
double kept_inside(double start, double length, double room_start, double room_length) {
    return std::max(room_start, std::min(start, room_start + room_length - length));
}

bool overlap(const Rect& one, const Rect& other) {
    const auto apart = [](double start, double length, double other_start, double other_length) {
        return start + length <= other_start || other_start + other_length <= start;
    };
    return !apart(one.origin.x, one.size.width, other.origin.x, other.size.width) &&
           !apart(one.origin.y, one.size.height, other.origin.y, other.size.height);
}

}  // namespace

Point place_by_icon(const Rect& icon, Size window, const Screen& screen) {
    // Whole physical pixels keep the panel's text sharp.
    const auto pixels = [&](double points) { return std::lround(points * screen.scale); };
    const auto in_points = [&](long count) { return static_cast<double>(count) / screen.scale; };
    const auto& room = screen.work_area;
    const auto kept = [&](Point wanted) {
        return Point{kept_inside(wanted.x, window.width, room.origin.x, room.size.width),
                     kept_inside(wanted.y, window.height, room.origin.y, room.size.height)};
    };

    // Under the icon, or above one at the screen's foot.
    const double centred = in_points(pixels(icon.origin.x) + pixels(icon.size.width) / 2 - pixels(window.width) / 2);
    const double below = icon.origin.y + icon.size.height;
    const bool fits_below = below + window.height <= room.origin.y + room.size.height;
    const auto under = kept({centred, fits_below ? below : icon.origin.y - window.height});
    // On a bar that reserves no room the icon lies inside the work area, which can then pull the window over it, and
    // a click on the icon would no longer reach it: the window goes beside the icon instead, towards the middle.
    if (!overlap({under, window}, icon)) return under;
    const bool on_the_left = icon.origin.x + icon.size.width / 2 < room.origin.x + room.size.width / 2;
    const long beside =
        on_the_left ? pixels(icon.origin.x) + pixels(icon.size.width) : pixels(icon.origin.x) - pixels(window.width);
    const long level = pixels(icon.origin.y) + pixels(icon.size.height) / 2 - pixels(window.height) / 2;
    return kept({in_points(beside), in_points(level)});
}

}  // namespace tolvan::shell
