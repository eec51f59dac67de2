/*
 * Finds a page's command by name in a fixed table, binds its arguments and answers the call with
 * the outcome. Binding takes place on the calling thread for every command, so a bad argument is
 * answered with an error before any work begins. After that the row decides whether the job runs
 * here or on the blocking pool.
 */
#include "main/bridge/dispatch.h"

#include <algorithm>

#include "main/bridge/binding.h"
#include "main/bridge/small_commands.h"
#include "main/tool/claude_login.h"
#include "main/tool/runner.h"
#include "main/windows/windows.h"
#include "platform/agent_apps.h"
#include "platform/login_item.h"
#include "platform/symbols.h"
#include "platform/system_actions.h"
#include "shell/blocking_pool.h"

namespace tolvan {
namespace {

// Whatever waits for a process or for the person must leave the main thread.
enum class Runs { at_once, on_pool };

struct PageCommand {
    std::string_view name;
    Runs runs;
    // Keys are matched to the function's parameters by position. One key too few still compiles,
    // and shows only when a call makes ArgumentReader reach past the end of its list.
    Binding bind;
};

const std::vector<PageCommand> COMMANDS{
    {"tov", Runs::on_pool, calls(run_tov, {"args"})},
    {"choose_folder", Runs::on_pool, calls(choose_folder_task, {"prompt"})},
    {"claude_login_start", Runs::on_pool, calls(claude_login_start_task)},
    {"claude_login_finish", Runs::on_pool, calls(claude_login_finish_task, {"code"})},
    {"claude_login_cancel", Runs::at_once, calls(kill_login_child)},
    {"open_url", Runs::at_once, calls(open_external, {"url"})},
    {"open_main", Runs::at_once, calls(open_in_main, {"target"})},
    {"notify", Runs::at_once, calls(cmd_notify, {"title", "body", "open"})},
    {"currents_file", Runs::at_once, calls(read_currents)},
    {"agent_apps", Runs::at_once, calls(detect_agent_apps)},
    {"symbols", Runs::at_once, calls(symbol_icons)},
    {"login_item", Runs::at_once, calls(login_item_enabled)},
    {"set_login_item", Runs::at_once, calls(apply_login_item, {"on"})},
    {"env_info", Runs::at_once, calls(cmd_env_info)},
    {"quit", Runs::at_once, calls(cmd_quit)},
    {"track", Runs::at_once, calls(cmd_track, {"step"})},
    {"reveal", Runs::at_once, calls(cmd_reveal, {"path"})},
    {"copy_text", Runs::at_once, calls(cmd_copy_text, {"text"})},
    {"panel_height", Runs::at_once, calls(cmd_panel_height, {"height"})},
    {"open_terminal", Runs::at_once, calls(launch_terminal)},
};

}  // namespace

bool dispatch_command(shell::App& app, const shell::PageCall& call) {
    const auto command = std::ranges::find(COMMANDS, call.command, &PageCommand::name);
    if (command == COMMANDS.end()) return false;

    auto job = command->bind(app, call);
    if (!job) {
        // The tag makes the message the answer's error and not its value.
        call.resolve(shell::Answer(std::unexpect, job.error()));
    } else if (command->runs == Runs::on_pool) {
        // The job owns copies of its arguments, so it does not depend on `call` staying alive. It
        // holds the application by reference, which must outlive it.
        shell::run_blocking(call.resolve, std::move(*job));
    } else {
        call.resolve((*job)());
    }
    return true;
}

}  // namespace tolvan
