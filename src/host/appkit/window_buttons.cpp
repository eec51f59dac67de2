#include "host/appkit/window_buttons.h"

#include <array>

#include "host/appkit/native_window.h"

namespace tolvan::appkit {

void place_window_buttons(Id window, shell::Point place) {
    // There the buttons belong to the bar that slides in from the top.
    if (is_full_screen(window)) return;

    const auto standard = [window](UInteger kind) { return send<"standardWindowButton:">(window, kind); };
    const std::array buttons{standard(0), standard(1), standard(2)};
    const auto first = send<"frame", Rect>(buttons[0]);
    const Float pitch = send<"frame", Rect>(buttons[1]).origin.x - first.origin.x;

    // A button takes clicks only inside the title bar, so the bar grows until they are in its middle.
    const Id title_bar = send<"superview">(send<"superview">(buttons[0]));
    const auto whole = send<"frame", Rect>(window).size;
    const Float bar_height = 2 * (place.y + shell::BUTTONS_DROP);
    tell<"setFrame:">(title_bar, Rect{{0, whole.height - bar_height}, {whole.width, bar_height}});

    Point origin{place.x, (bar_height - first.size.height) / 2};
    for (const Id button : buttons) {
        tell<"setFrameOrigin:">(button, origin);
        origin.x += pitch;
    }
}

}  // namespace tolvan::appkit
