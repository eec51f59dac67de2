// The login item is an entry in the desktop's autostart folder.

#include <glib.h>

#include "base/files.h"
#include "base/this_process.h"
#include "platform/login_item.h"

namespace tolvan {
namespace {

constexpr const char* GROUP = "Desktop Entry";

Path entry_path() { return Path(g_get_user_config_dir()) / "autostart/tolvan.desktop"; }

// The running executable, quoted as an entry's command line wants it.
std::optional<std::string> launch_command() {
    const auto executable = executable_path();
    if (!executable) return std::nullopt;
    std::string quoted;
    for (const char character : executable->native()) {
        if (std::string_view(R"("`$\)").contains(character)) quoted += '\\';
        if (character == '%') quoted += '%';
        quoted += character;
    }
    return '"' + quoted + '"';
}

// Desktops turn an entry off in either of two ways, without removing it.
bool is_turned_off(GKeyFile* entry) {
    g_autofree char* enabled = g_key_file_get_value(entry, GROUP, "X-GNOME-Autostart-enabled", nullptr);
    return g_key_file_get_boolean(entry, GROUP, "Hidden", nullptr) || g_strcmp0(enabled, "false") == 0;
}

void write_entry() {
    const auto command = launch_command();
    if (!command) return;
    g_autoptr(GKeyFile) entry = g_key_file_new();
    g_key_file_set_string(entry, GROUP, "Type", "Application");
    g_key_file_set_string(entry, GROUP, "Name", "Tolvan");
    g_key_file_set_string(entry, GROUP, "Exec", command->c_str());
    make_directories(entry_path().parent_path());
    g_key_file_save_to_file(entry, entry_path().c_str(), nullptr);
}

}  // namespace

bool login_item_enabled() {
    g_autoptr(GKeyFile) entry = g_key_file_new();
    if (!g_key_file_load_from_file(entry, entry_path().c_str(), G_KEY_FILE_NONE, nullptr)) return false;
    // An entry from before the application was moved starts nothing.
    g_autofree char* command = g_key_file_get_string(entry, GROUP, "Exec", nullptr);
    return command && launch_command() == command && !is_turned_off(entry);
}

void apply_login_item(bool on) {
    if (on) {
        write_entry();
    } else {
        remove_path(entry_path());
    }
}

}  // namespace tolvan
