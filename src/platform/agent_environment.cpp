/*
 * Maps each listed variable to no value in the command's environment, which also replaces a value
 * that the caller had set there.
 */
#include "platform/agent_environment.h"

#include <array>

namespace tolvan {
namespace {

constexpr std::array AGENT_ENV_VARS{"CLAUDECODE", "CLAUDE_CODE_ENTRYPOINT", "TOV_SESSION", "TOV_WOKEN", "TOV_HOPS",
                                    "TOV_THREAD", "CODEX_THREAD_ID"};

}  // namespace

Command quiet(Command command) {
    for (const char* name : AGENT_ENV_VARS) command.environment[name] = std::nullopt;
    return command;
}

}  // namespace tolvan
