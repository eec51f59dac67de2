#pragma once

#include <optional>
#include <string>

#include "base/json.h"
#include "shell/app.h"

// The commands that are too small for a file of their own. None of them fails: what cannot be done is left undone.
namespace tolvan {

// What a page needs to know about this computer and this installation, read afresh.
Json cmd_env_info(const shell::App& app);

// `open` is where a click on the notification leads.
void cmd_notify(shell::App& app, const std::string& title, const std::string& body, const Json& open);

// The text of the tool's `currents.json`, unparsed.
std::optional<std::string> read_currents();

// Waits for the person.
std::optional<std::string> choose_folder_task(const std::string& prompt);

void cmd_copy_text(shell::App& app, const std::string& text);
void cmd_reveal(const std::string& path);
void cmd_quit(shell::App& app);

// A page may report the two steps before sign-in, and no other.
void cmd_track(const std::string& step);

}  // namespace tolvan
