/*
 * Builds the menu bar from standard roles and one item of its own, whose id leads to the settings
 * in the main window. The whole menu goes to the host in one call, and the event handler is
 * connected only once that has succeeded. A failure at either step is returned to the caller.
 */
#include "main/app_menu.h"

#include "main/windows/windows.h"

namespace tolvan {
namespace {

constexpr char SETTINGS[] = "settings";

// Any id other than that of the settings item is passed over.
void on_menu_event(shell::App& app, std::string_view id) {
    if (id == SETTINGS) open_in_main(app, {{"settings", true}});
}

}  // namespace

Result<> build_app_menu(shell::App& app) {
    const auto settings = shell::own_item(SETTINGS, "Settings…", "CmdOrCtrl+,");
    if (!settings) return std::unexpected(settings.error());

    using enum shell::MenuRole;
    const auto item = [&](shell::MenuRole role) { return standard_item(role, app.context().product_name); };
    const auto line = item(separator);
    auto set = app.host().set_menu({
        {"Tolvan",
         {item(about), line, *settings, line, item(services), line, item(hide), item(hide_others), item(show_all), line,
          item(quit)}},
        {"Edit", {item(undo), item(redo), line, item(cut), item(copy), item(paste), item(select_all)}},
        {"Window", {item(minimize), item(close_window)}},
    });
    if (set) app.handlers.menu_event = on_menu_event;
    return set;
}

}  // namespace tolvan
