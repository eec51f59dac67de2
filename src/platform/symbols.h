#pragma once

#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "base/thread.h"

namespace tolvan {

// The icons of the pages, by their SF Symbol names.
inline constexpr auto SYMBOLS = std::to_array<std::string_view>({
    "wind",
    "person",
    "person.3",
    "plus",
    "person.badge.plus",
    "laptopcomputer",
    "desktopcomputer",
    "macmini",
    "macstudio",
    "pc",
    "chevron.up",
    "chevron.left",
    "ellipsis",
    "ellipsis.circle",
    "arrow.clockwise",
    "info.circle",
    "exclamationmark.circle",
    "xmark.circle.fill",
    "checkmark.circle.fill",
    "exclamationmark.triangle.fill",
    "xmark.octagon.fill",
    "point.3.connected.trianglepath.dotted",
    "folder",
    "terminal",
    "at",
    "doc.on.doc",
    "checkmark",
    "lock.shield",
    "iphone",
    "person.2",
    "link",
    "square.and.pencil",
});

// From a symbol's name to the data URL of a PNG image whose alpha is the symbol's shape.
using SymbolMap = std::map<std::string, std::string>;

// A symbol that the system cannot draw is left out. On the main thread on a Mac; on Linux on any thread.
SymbolMap symbol_images(std::span<const std::string_view> names, double points);

// All of `SYMBOLS`, drawn by the first call.
const SymbolMap& symbol_icons();

// Draws `SYMBOLS` before the pages ask. On a Mac that is a task for the main thread, handed to `post`; on Linux it
// runs on a thread of its own, since the main thread is what the web engine needs while it starts.
void draw_symbol_icons_ahead(const std::function<void(Task)>& post);

}  // namespace tolvan
