#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "shell/geometry.h"

namespace tolvan::shell {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;
};

// Where windows differ. Every window starts hidden, can take the focus, casts a shadow and is placed by the system.
struct WindowDefinition {
    std::string label;
    std::string page;
    std::string title;
    Size size;
    std::optional<Size> minimum_size;
    bool resizable = true;
    bool decorations = true;
    // Neither the window nor its web view paints a background.
    bool transparent = false;
    bool always_on_top = false;
    bool skip_taskbar = false;
    // When set, the page fills the title bar's strip too, no title is drawn, and the window's three buttons lie over
    // the page at this place.
    std::optional<Point> overlay_buttons;
    // Under the page, and before it has drawn.
    std::optional<Colour> background;
};

// How far below `overlay_buttons` the buttons have their middle. It puts them in line with the page's headings.
inline constexpr double BUTTONS_DROP = 2;

}  // namespace tolvan::shell
