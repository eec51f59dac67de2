#pragma once

#include <optional>
#include <string>
#include <string_view>

// What stands in for each SF Symbol on Linux.
namespace tolvan {

// Our drawings match this theme's weight, so its icons are used whichever theme the desktop has.
inline constexpr const char* ICON_THEME = "Adwaita";

// The name of the theme's icon, where it has a fitting one.
std::optional<std::string> theme_icon_for(std::string_view symbol);

// An SVG document, where it has none.
std::optional<std::string> own_drawing_for(std::string_view symbol);

}  // namespace tolvan
