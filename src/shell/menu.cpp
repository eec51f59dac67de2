/*
 * Makes single items for the menu model in two ways. An item the system carries out gets its title
 * and shortcut from a fixed table, found by role. An item of the program's own gets its id and
 * title from the caller, and its shortcut is read from text. Neither way keeps any state between
 * calls.
 */
#include "shell/menu.h"

#include <algorithm>
#include <array>

namespace tolvan::shell {
namespace {

struct StandardItem {
    MenuRole role;
    // One that ends in a blank is followed by the application's name.
    std::string_view text;
    std::optional<Shortcut> shortcut;
};

constexpr auto STANDARD_ITEMS = std::to_array<StandardItem>({
    {MenuRole::about, "About "},
    {MenuRole::services, "Services"},
    {MenuRole::hide, "Hide ", Shortcut{.key = 'h'}},
    {MenuRole::hide_others, "Hide Others", Shortcut{.key = 'h', .option = true}},
    {MenuRole::show_all, "Show All"},
    {MenuRole::quit, "Quit ", Shortcut{.key = 'q'}},
    {MenuRole::undo, "Undo", Shortcut{.key = 'z'}},
    {MenuRole::redo, "Redo", Shortcut{.key = 'z', .shift = true}},
    {MenuRole::cut, "Cut", Shortcut{.key = 'x'}},
    {MenuRole::copy, "Copy", Shortcut{.key = 'c'}},
    {MenuRole::paste, "Paste", Shortcut{.key = 'v'}},
    {MenuRole::select_all, "Select All", Shortcut{.key = 'a'}},
    {MenuRole::minimize, "Minimize", Shortcut{.key = 'm'}},
    {MenuRole::close_window, "Close Window", Shortcut{.key = 'w'}},
});

}  // namespace

MenuItem standard_item(MenuRole role, std::string_view application_name) {
    const auto item = std::ranges::find(STANDARD_ITEMS, role, &StandardItem::role);
    // A role without a row, such as `separator`, yields an item that holds the role alone.
    if (item == STANDARD_ITEMS.end()) return {.role = role};
    std::string text(item->text);
    if (text.ends_with(' ')) text += application_name;
    return {.role = role, .text = std::move(text), .shortcut = item->shortcut};
}

Result<MenuItem> own_item(std::string id, std::string text, std::string_view shortcut) {
    constexpr std::string_view COMMAND = "CmdOrCtrl+";
    // Exactly one character may follow the prefix of ten: "CmdOrCtrl+n" gives the key 'n', while
    // "CmdOrCtrl+" and "CmdOrCtrl+Shift+n" are refused.
    if (!shortcut.starts_with(COMMAND) || shortcut.size() != COMMAND.size() + 1) {
        return std::unexpected("can't read the shortcut " + std::string(shortcut));
    }
    return MenuItem{MenuRole::own, std::move(id), std::move(text), Shortcut{.key = shortcut.back()}};
}

}  // namespace tolvan::shell
