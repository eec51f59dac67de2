/*
 * Puts an icon in the menu bar and reports clicks on it. The constructor turns the shell's RGBA
 * pixels into an image, gives it to the item's button and makes this object's target the receiver
 * of the button's action. Each click then reaches `clicked`, which reads the mouse button from the
 * current event and sends it to the listener with the icon's place in shell coordinates.
 */
#include "host/appkit/status_item.h"

#include "host/appkit/screens.h"

namespace tolvan::appkit {
namespace {

using shell::TrayEvent;

constexpr Float AS_WIDE_AS_ITS_CONTENT = -1;
constexpr Float ICON_HEIGHT = 18;

// Types of event. A type's bit in a mask is 1 << the type.
constexpr UInteger LEFT_UP = 2;
constexpr UInteger RIGHT_UP = 4;
constexpr UInteger OTHER_UP = 26;

Strong make_bitmap(const shell::Image& image) {
    // The colours have not been multiplied by their alpha, and AppKit would otherwise assume that
    // they had.
    constexpr UInteger NOT_PREMULTIPLIED = 1 << 1;
    const Integer width = image.width;
    const Integer height = image.height;
    auto bitmap = make<
        "initWithBitmapDataPlanes:pixelsWide:pixelsHigh:bitsPerSample:samplesPerPixel:hasAlpha:isPlanar:"
        "colorSpaceName:bitmapFormat:bytesPerRow:bitsPerPixel:">(
        class_named<"NSBitmapImageRep">(), nullptr, width, height, 8L, 4L, true, false,
        lossy_string("NSDeviceRGBColorSpace"), NOT_PREMULTIPLIED, width * 4, 32L);
    // Rows are exactly width * 4 bytes, without padding, so one copy fills the bitmap: 32 by 32
    // pixels take 128 bytes a row and 4096 in all.
    if (auto* const pixels = send<"bitmapData", char*>(bitmap)) image.rgba.copy(pixels, image.rgba.size());
    return bitmap;
}

Strong make_image(const shell::TrayIcon& icon) {
    // The height is fixed and the width keeps the proportions: 44 by 22 pixels become 36 by 18
    // points. Spare pixels serve screens of higher density.
    const Size in_points{ICON_HEIGHT * icon.image.width / icon.image.height, ICON_HEIGHT};
    const auto bitmap = make_bitmap(icon.image);
    tell<"setSize:">(bitmap, in_points);
    auto image = make<"initWithSize:">(class_named<"NSImage">(), in_points);
    tell<"addRepresentation:">(image, bitmap);
    // Of a template the system uses only the alpha, and picks a colour that suits the menu bar.
    tell<"setTemplate:">(image, icon.is_template);
    tell<"setAccessibilityDescription:">(image, lossy_string(icon.tooltip));
    return image;
}

Strong add_to_bar() {
    const Id bar = send<"systemStatusBar">(class_named<"NSStatusBar">());
    return Strong::retain(send<"statusItemWithLength:">(bar, AS_WIDE_AS_ITS_CONTENT));
}

// The keyboard and VoiceOver press the icon without any mouse event, which counts as a left click.
TrayEvent::Button button_of(Id event) {
    const auto type = send<"type", UInteger>(event);
    if (type == RIGHT_UP) return TrayEvent::Button::right;
    return type == OTHER_UP ? TrayEvent::Button::middle : TrayEvent::Button::left;
}

}  // namespace

StatusItem::StatusItem(const shell::TrayIcon& icon, shell::HostListener& listener)
    : listener_(listener), item_(add_to_bar()) {
    // The system remembers the item's position under this name, so the id should stay the same
    // between runs.
    tell<"setAutosaveName:">(item_, lossy_string(icon.id));
    const Id button = send<"button">(item_);
    tell<"setImage:">(button, make_image(icon));
    tell<"setToolTip:">(button, lossy_string(icon.tooltip));
    // A control does not retain its target. `target_` is declared before `item_` and so is
    // destroyed after it.
    tell<"setTarget:">(button, target_);
    tell<"setAction:">(button, selector<"iconClicked:">());
    // A button normally acts on the left mouse button alone. The mask adds the right and the
    // others.
    tell<"sendActionOn:">(button, 1UL << LEFT_UP | 1UL << RIGHT_UP | 1UL << OTHER_UP);
}

Id StatusItem::target_class() {
    static const Id defined = define_class("TolvanStatusItemTarget", class_named<"NSObject">(), {},
                                           {method<"iconClicked:", &StatusItem::clicked>()});
    return defined;
}

// Each item of the bar has a window to itself.
void StatusItem::clicked(Id button) {
    // The action message carries only its sender, so the mouse button must be read from the event
    // being handled.
    listener_.tray_used({.kind = TrayEvent::Kind::release,
                         .button = button_of(send<"currentEvent">(shared_application())),
                         .icon = shell_rect(send<"frame", Rect>(send<"window">(button)))});
}

}  // namespace tolvan::appkit
