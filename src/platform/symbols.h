#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>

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

// A symbol that the system cannot draw is left out. On the main thread.
SymbolMap symbol_images(std::span<const std::string_view> names, double points);

// All of `SYMBOLS`, drawn by the first call.
const SymbolMap& symbol_icons();

}  // namespace tolvan
