#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

// The app menu as a model. A host draws it as it stands.
namespace tolvan::shell {

// The system carries out every role but `own`, which comes back to the application by the item's id.
enum class MenuRole {
    own,
    separator,
    about,
    services,
    hide,
    hide_others,
    show_all,
    quit,
    undo,
    redo,
    cut,
    copy,
    paste,
    select_all,
    minimize,
    close_window,
};

// Always with Command (off a Mac: with Super, or Control).
struct Shortcut {
    // In lower case.
    char key = 0;
    bool shift = false;
    bool option = false;
};

struct MenuItem {
    MenuRole role = MenuRole::separator;
    std::string id;
    std::string text;
    std::optional<Shortcut> shortcut;
};

struct Submenu {
    std::string title;
    std::vector<MenuItem> items;
};

using Menu = std::vector<Submenu>;

// With the title and the shortcut that the role has on a Mac.
MenuItem standard_item(MenuRole role, std::string_view application_name);

// The shortcut is written as "CmdOrCtrl+" and one key.
Result<MenuItem> own_item(std::string id, std::string text, std::string_view shortcut);

}  // namespace tolvan::shell
