#pragma once

#include <optional>
#include <string>

#include "shell/geometry.h"
#include "shell/image.h"

namespace tolvan::shell {

struct TrayIcon {
    std::string id;
    Image image;
    // Only the image's alpha counts: the host colours it to suit the bar.
    bool is_template = false;
    std::string tooltip;
};

struct TrayEvent {
    enum class Kind { press, release, double_click };
    enum class Button { left, right, middle };

    Kind kind = Kind::press;
    Button button = Button::left;
    // Where the icon is on screen now. Unknown when the tray does not say, as some trays do not.
    std::optional<Rect> icon;
};

}  // namespace tolvan::shell
