#pragma once

#include "base/objc/blocks.h"
#include "base/objc/classes.h"
#include "base/objc/foundation.h"
#include "shell/window_definition.h"

// What every file of this host speaks.
namespace tolvan::appkit {

using namespace objc;

// AppKit's own geometry, in which y grows upwards and a rectangle's origin is its lower left corner.
struct Point {
    Float x = 0;
    Float y = 0;
};

struct Size {
    Float width = 0;
    Float height = 0;
};

struct Rect {
    Point origin;
    Size size;
};

inline Size native_size(shell::Size size) { return {size.width, size.height}; }

inline Id native_colour(shell::Colour colour) {
    return send<"colorWithSRGBRed:green:blue:alpha:">(class_named<"NSColor">(), colour.red / 255.0,
                                                      colour.green / 255.0, colour.blue / 255.0, colour.alpha / 255.0);
}

inline Id shared_application() { return send<"sharedApplication">(class_named<"NSApplication">()); }

// Of an NSURLRequest.
inline std::string address_of(Id request) { return text_of(send<"absoluteString">(send<"URL">(request))); }

}  // namespace tolvan::appkit
