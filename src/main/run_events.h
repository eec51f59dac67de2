#pragma once

#include <string>

#include "base/command.h"
#include "shell/app.h"

// What reaches the application from outside its windows, tray icon and menu.
namespace tolvan {

// The first exit request is held back for half a second, in which the pages send off their logs.
shell::RunDecision on_run_event(shell::App& app, shell::RunEvent event);

void on_second_instance(shell::App& app, const Arguments& arguments, const std::string& directory);

void register_notification_actions(shell::App& app);

}  // namespace tolvan
