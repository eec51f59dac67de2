#include "host/appkit/dragging.h"

namespace tolvan::appkit {
namespace {

constexpr UInteger LEFT_PRESSES = 1 << 1;
constexpr UInteger LEFT_BUTTON = 1 << 0;

}  // namespace

Dragging::Dragging() {
    const Block<Id(Id)> keep([this](Id press) {
        latest_press_ = Strong::retain(press);
        return press;
    });
    monitor_ = Strong::retain(
        send<"addLocalMonitorForEventsMatchingMask:handler:">(class_named<"NSEvent">(), LEFT_PRESSES, keep));
}

Dragging::~Dragging() { tell<"removeMonitor:">(class_named<"NSEvent">(), monitor_); }

void Dragging::start(Id window) const {
    // After a quick click the page's request arrives when the button is already up.
    const bool held = (send<"pressedMouseButtons", UInteger>(class_named<"NSEvent">()) & LEFT_BUTTON) != 0;
    if (held && send<"window">(latest_press_) == window) tell<"performWindowDragWithEvent:">(window, latest_press_);
}

}  // namespace tolvan::appkit
