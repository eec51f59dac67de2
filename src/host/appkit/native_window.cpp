/*
 * Builds an NSWindow from the shell's definition. The definition is first turned into a style
 * mask, which also decides the class: a window without decorations gets a subclass that restores
 * the keyboard and Close Window. Looks, limits, level and behaviour in Spaces follow as separate
 * messages, and the window is centred last. It is not shown here, and the caller owns the result.
 */
#include "host/appkit/native_window.h"

namespace tolvan::appkit {
namespace {

// Styles.
constexpr UInteger TITLED = 1 << 0;
constexpr UInteger CLOSABLE = 1 << 1;
constexpr UInteger MINIATURIZABLE = 1 << 2;
constexpr UInteger RESIZABLE = 1 << 3;
constexpr UInteger FULL_SCREEN = 1 << 14;
constexpr UInteger FULL_SIZE_CONTENT = 1 << 15;

// Collection behaviours.
constexpr UInteger MOVES_TO_ACTIVE_SPACE = 1 << 1;
constexpr UInteger IGNORES_CYCLE = 1 << 6;
constexpr UInteger JOINS_FULL_SCREEN = 1 << 8;

constexpr UInteger BUFFERED = 2;
constexpr Integer FLOATING_LEVEL = 3;
constexpr Integer TITLE_HIDDEN = 1;

bool can_become_key(Id) { return true; }

// The stock method looks for a close button, which is absent here. This one asks the delegate
// directly and drops the answer, so any closing is left to the delegate.
void perform_close(Id window, Id) { tell<"windowShouldClose:">(send<"delegate">(window), window); }

// A frameless window lacks the miniaturizable style, so that one item is greyed out. Every other
// item that asks this window is enabled.
bool validate_menu_item(Id, Id item) { return send<"action", Selector>(item) != selector<"performMiniaturize:">(); }

// Without a title bar, a plain NSWindow takes no keys and refuses Close Window.
Id frameless_class() {
    static const Id defined = define_class("TolvanFramelessWindow", class_named<"NSWindow">(), {},
                                           {
                                               method<"canBecomeKeyWindow", can_become_key>(),
                                               method<"performClose:", perform_close>(),
                                               method<"validateMenuItem:", validate_menu_item>(),
                                           });
    return defined;
}

// Decorated and resizable gives 1 + 2 + 4 + 8 = 15. With neither, and no overlay buttons, the mask
// is 0, a borderless window.
UInteger style_of(const shell::WindowDefinition& definition) {
    return (definition.decorations ? TITLED | CLOSABLE | MINIATURIZABLE : 0) | (definition.resizable ? RESIZABLE : 0) |
           (definition.overlay_buttons ? FULL_SIZE_CONTENT : 0);
}

void set_looks(Id window, const shell::WindowDefinition& definition) {
    tell<"setTitle:">(window, lossy_string(definition.title));
    tell<"setHasShadow:">(window, true);
    if (definition.background) tell<"setBackgroundColor:">(window, native_colour(*definition.background));
    // Comes after the background, so a transparent window ends up clear even when a colour was
    // given too.
    if (definition.transparent) {
        tell<"setOpaque:">(window, false);
        tell<"setBackgroundColor:">(window, send<"clearColor">(class_named<"NSColor">()));
    }
    if (definition.overlay_buttons) {
        tell<"setTitlebarAppearsTransparent:">(window, true);
        tell<"setTitleVisibility:">(window, TITLE_HIDDEN);
    }
}

}  // namespace

Strong make_native_window(const shell::WindowDefinition& definition) {
    auto window = make<"initWithContentRect:styleMask:backing:defer:">(
        definition.decorations ? class_named<"NSWindow">() : frameless_class(),
        Rect{.size = native_size(definition.size)}, style_of(definition), BUFFERED, false);
    // By default a window releases itself when it closes, behind its owner's back.
    tell<"setReleasedWhenClosed:">(window, false);
    // Keeps the system from saving the window and bringing it back at the next launch.
    tell<"setRestorable:">(window, false);
    set_looks(window, definition);
    // Limits the content alone; a title bar comes on top of it.
    if (definition.minimum_size) tell<"setContentMinSize:">(window, native_size(*definition.minimum_size));
    if (definition.always_on_top) tell<"setLevel:">(window, FLOATING_LEVEL);
    if (definition.skip_taskbar) {
        tell<"setExcludedFromWindowsMenu:">(window, true);
        // The window comes to the Space in use, is passed over when cycling through windows, and
        // may appear beside a full-screen one.
        tell<"setCollectionBehavior:">(window, MOVES_TO_ACTIVE_SPACE | IGNORES_CYCLE | JOINS_FULL_SCREEN);
    }
    // The system's own place for a new window. It would otherwise open in the screen's lower left corner.
    tell<"center">(window);
    return window;
}

// AppKit itself sets this bit in the style mask while the window is full screen.
bool is_full_screen(Id window) { return (send<"styleMask", UInteger>(window) & FULL_SCREEN) != 0; }

}  // namespace tolvan::appkit
