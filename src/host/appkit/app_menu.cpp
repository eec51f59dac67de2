/*
 * Builds the menu bar from a description and passes choices on to the listener. `set` makes a
 * whole new bar each time and puts it in place of the last. The application's own items are aimed
 * at `target_` and carry their id, which `chosen` reads back from the item. The other actions have
 * no target, so AppKit finds who answers them.
 */
#include "host/appkit/app_menu.h"

#include <algorithm>
#include <array>

namespace tolvan::appkit {
namespace {

using shell::MenuRole;

// AppKit's bits for the modifier keys, to be joined with "or".
constexpr UInteger SHIFT = 1 << 17;
constexpr UInteger OPTION = 1 << 19;
constexpr UInteger COMMAND = 1 << 20;

struct Action {
    MenuRole role;
    const char* selector;
};

// An item without a target goes to the first responder that knows its action: the page, its window, the application.
constexpr auto ACTIONS = std::to_array<Action>({
    {MenuRole::own, "itemChosen:"},
    {MenuRole::about, "orderFrontStandardAboutPanel:"},
    {MenuRole::hide, "hide:"},
    {MenuRole::hide_others, "hideOtherApplications:"},
    {MenuRole::show_all, "unhideAllApplications:"},
    {MenuRole::quit, "terminate:"},
    {MenuRole::undo, "undo:"},
    {MenuRole::redo, "redo:"},
    {MenuRole::cut, "cut:"},
    {MenuRole::copy, "copy:"},
    {MenuRole::paste, "paste:"},
    {MenuRole::select_all, "selectAll:"},
    {MenuRole::minimize, "performMiniaturize:"},
    {MenuRole::close_window, "performClose:"},
});

Selector action_of(MenuRole role) {
    const auto action = std::ranges::find(ACTIONS, role, &Action::role);
    // A role that is not listed, such as services, gets no action.
    return action == ACTIONS.end() ? nullptr : register_selector(action->selector);
}

Strong make_menu(const std::string& title) {
    return make<"initWithTitle:">(class_named<"NSMenu">(), lossy_string(title));
}

Strong make_plain_item(const std::string& title, Selector action = nullptr) {
    return make<"initWithTitle:action:keyEquivalent:">(class_named<"NSMenuItem">(), lossy_string(title), action,
                                                       lossy_string(""));
}

void set_shortcut(Id item, const shell::Shortcut& shortcut) {
    // The key is a single character with no NUL after it, so its length is given.
    tell<"setKeyEquivalent:">(item, lossy_string({&shortcut.key, 1}));
    // Command is part of every shortcut. With shift as well the mask is 0x100000 | 0x20000, which
    // is 0x120000.
    tell<"setKeyEquivalentModifierMask:">(item,
                                          COMMAND | (shortcut.shift ? SHIFT : 0) | (shortcut.option ? OPTION : 0));
}

}  // namespace

void AppMenu::set(const shell::Menu& menu) const {
    const auto bar = make_menu("");
    for (const auto& [title, items] : menu) {
        const auto list = make_menu(title);
        for (const auto& item : items) tell<"addItem:">(list, make_item(item));
        // A menu cannot stand in the bar by itself; it hangs from an item there.
        const auto heading = make_plain_item(title);
        tell<"setSubmenu:">(heading, list);
        tell<"addItem:">(bar, heading);
    }
    // Set last, so that the bar is complete when it is shown.
    tell<"setMainMenu:">(shared_application(), bar);
}

Strong AppMenu::make_item(const shell::MenuItem& item) const {
    // `separatorItem` returns an object that is not ours to release, so it is retained, unlike the
    // items made below.
    if (item.role == MenuRole::separator) return Strong::retain(send<"separatorItem">(class_named<"NSMenuItem">()));
    auto made = make_plain_item(item.text, action_of(item.role));
    if (item.shortcut) set_shortcut(made, *item.shortcut);
    if (item.role == MenuRole::own) {
        tell<"setTarget:">(made, target_);
        // The id travels with the item, as the action's only argument is the item itself.
        tell<"setRepresentedObject:">(made, lossy_string(item.id));
    }
    if (item.role == MenuRole::services) {
        const auto services = make_menu(item.text);
        tell<"setSubmenu:">(made, services);
        // AppKit fills the menu it is given here, so it has to be the same one that hangs from the
        // item.
        tell<"setServicesMenu:">(shared_application(), services);
    }
    return made;
}

Id AppMenu::target_class() {
    // A class name can be registered only once in a process, so the class is defined at the first
    // call and kept for later ones.
    static const Id defined =
        define_class("TolvanMenuTarget", class_named<"NSObject">(), {}, {method<"itemChosen:", &AppMenu::chosen>()});
    return defined;
}

void AppMenu::chosen(Id item) { listener_.menu_item_chosen(text_of(send<"representedObject">(item))); }

}  // namespace tolvan::appkit
