#include "platform/symbol_sources_linux.h"

#include <algorithm>
#include <array>

namespace tolvan {
namespace {

struct ThemeIcon {
    std::string_view symbol;
    std::string_view icon;
};

constexpr auto THEME_ICONS = std::to_array<ThemeIcon>({
    {"wind", "weather-windy"},
    {"person", "avatar-default"},
    {"plus", "list-add"},
    {"person.badge.plus", "contact-new"},
    {"desktopcomputer", "video-display"},
    {"chevron.up", "go-up"},
    {"chevron.left", "go-previous"},
    {"ellipsis", "view-more-horizontal"},
    {"arrow.clockwise", "view-refresh"},
    {"info.circle", "help-about"},
    {"checkmark.circle.fill", "emblem-default"},
    {"exclamationmark.triangle.fill", "dialog-warning"},
    {"folder", "folder"},
    {"doc.on.doc", "edit-copy"},
    {"checkmark", "object-select"},
    {"iphone", "phone"},
    {"person.2", "system-users"},
});

// SVG path data on the theme's grid of 16 units: lines 2 units wide, and solid shapes whose inner outlines are holes.
struct Drawing {
    std::string_view symbol;
    std::string_view lines;
    std::string_view solids;
};

constexpr auto DRAWINGS = std::to_array<Drawing>({
    {"person.3", "",
     "M8 2.5a2.5 2.5 0 0 0 0 5 2.5 2.5 0 0 0 0-5zM2.7 4.2a1.9 1.9 0 0 0 0 3.8 1.9 1.9 0 0 0 0-3.8z"
     "M13.3 4.2a1.9 1.9 0 0 0 0 3.8 1.9 1.9 0 0 0 0-3.8zM7 8.5h2a3 3 0 0 1 3 3v1.5a1 1 0 0 1-1 1H5a1 1 0 0 1-1-1v-1.5"
     "a3 3 0 0 1 3-3zM2.3 9h1.6A4 4 0 0 0 3 11.5V13H1a1 1 0 0 1-1-1v-.7A2.3 2.3 0 0 1 2.3 9z"
     "M13.7 9h-1.6a4 4 0 0 1 .9 2.5V13h2a1 1 0 0 0 1-1v-.7A2.3 2.3 0 0 0 13.7 9z"},
    {"laptopcomputer", "M3.5 3h9a1 1 0 0 1 1 1v6h-11V4a1 1 0 0 1 1-1zM1 13h14", ""},
    {"macmini", "M3 5h10a2 2 0 0 1 2 2v2a2 2 0 0 1-2 2H3a2 2 0 0 1-2-2V7a2 2 0 0 1 2-2zM12 8h.01", ""},
    {"macstudio", "M3 3h10a2 2 0 0 1 2 2v6a2 2 0 0 1-2 2H3a2 2 0 0 1-2-2V5a2 2 0 0 1 2-2zM4 10h3M12 10h.01", ""},
    {"pc", "M5 1h6a2 2 0 0 1 2 2v10a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2V3a2 2 0 0 1 2-2zM6.5 5h3M8 11.5h.01", ""},
    {"ellipsis.circle", "M8 1a7 7 0 0 0 0 14A7 7 0 0 0 8 1zM4.8 8h.01M8 8h.01M11.2 8h.01", ""},
    {"exclamationmark.circle", "M8 1a7 7 0 0 0 0 14A7 7 0 0 0 8 1zM8 4.8v3.4M8 11.2h.01", ""},
    {"xmark.circle.fill", "",
     "M8 0a8 8 0 0 0 0 16A8 8 0 0 0 8 0zM8 6.6l1.8-1.8a1 1 0 0 1 1.4 1.4L9.4 8l1.8 1.8a1 1 0 0 1-1.4 1.4"
     "L8 9.4l-1.8 1.8a1 1 0 0 1-1.4-1.4L6.6 8 4.8 6.2a1 1 0 0 1 1.4-1.4z"},
    {"xmark.octagon.fill", "",
     "M4.8 .3h6.4l4.5 4.5v6.4l-4.5 4.5H4.8L.3 11.2V4.8zM8 6.6l1.8-1.8a1 1 0 0 1 1.4 1.4L9.4 8l1.8 1.8"
     "a1 1 0 0 1-1.4 1.4L8 9.4l-1.8 1.8a1 1 0 0 1-1.4-1.4L6.6 8 4.8 6.2a1 1 0 0 1 1.4-1.4z"},
    {"point.3.connected.trianglepath.dotted", "M7 3.5h2M4.8 7.4l.6 1M11.2 7.4l-.6 1",
     "M2.5 1a2.5 2.5 0 0 0 0 5 2.5 2.5 0 0 0 0-5zM13.5 1a2.5 2.5 0 0 0 0 5 2.5 2.5 0 0 0 0-5z"
     "M8 10a2.5 2.5 0 0 0 0 5 2.5 2.5 0 0 0 0-5z"},
    {"terminal", "M3 2h10a2 2 0 0 1 2 2v8a2 2 0 0 1-2 2H3a2 2 0 0 1-2-2V4a2 2 0 0 1 2-2zM4.5 6l2 2-2 2M9.5 10h2", ""},
    {"at", "M8 5.2a2.8 2.8 0 0 0 0 5.6 2.8 2.8 0 0 0 0-5.6zM10.8 5.4v3.3a2.1 2.1 0 0 0 4.2 0V8a7 7 0 1 0-3.8 6.2", ""},
    {"lock.shield", "M8 1l6 2v5c0 3.3-2.4 5.7-6 7-3.6-1.3-6-3.7-6-7V3z",
     "M5.5 7h.5V6a2 2 0 0 1 4 0v1h.5v3.5h-5zM7 7h2V6a1 1 0 0 0-2 0z"},
    {"link",
     "M6.7 8.7a3.3 3.3 0 0 0 5 .4l2-2A3.3 3.3 0 0 0 9 2.3L8 3.3M9.3 7.3a3.3 3.3 0 0 0-5-.4l-2 2A3.3 3.3 0 0 0 7 "
     "13.7l1-1",
     ""},
    {"square.and.pencil", "M7 3H3a2 2 0 0 0-2 2v8a2 2 0 0 0 2 2h8a2 2 0 0 0 2-2V9",
     "M5 11l.7-3 7.2-7.2a1.6 1.6 0 0 1 2.3 2.3L8 10.3z"},
});

}  // namespace

std::optional<std::string> theme_icon_for(std::string_view symbol) {
    const auto found = std::ranges::find(THEME_ICONS, symbol, &ThemeIcon::symbol);
    if (found == THEME_ICONS.end()) return std::nullopt;
    return std::string(found->icon) + "-symbolic";
}

std::optional<std::string> own_drawing_for(std::string_view symbol) {
    const auto found = std::ranges::find(DRAWINGS, symbol, &Drawing::symbol);
    if (found == DRAWINGS.end()) return std::nullopt;
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16'>"
           "<path fill='none' stroke='black' stroke-width='2' stroke-linecap='round' stroke-linejoin='round' d='" +
           std::string(found->lines) + "'/><path fill-rule='evenodd' d='" + std::string(found->solids) + "'/></svg>";
}

}  // namespace tolvan
