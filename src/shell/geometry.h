#pragma once

// Everything is in logical points, measured from the top-left corner of the main screen or of a window.
namespace tolvan::shell {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    Point origin;
    Size size;
};

struct Screen {
    // What the menu bar, the Dock and other bars leave free.
    Rect work_area;
    // Physical pixels to a point.
    double scale = 1;
};

}  // namespace tolvan::shell
