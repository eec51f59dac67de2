/*
 * Looks for each app by its bundle name, in the system's applications folder and in the person's
 * own; either place is enough. The result can be turned into JSON.
 */
#include "platform/agent_apps.h"

#include "base/system_paths.h"
#include "platform/home_folder.h"

namespace tolvan {
namespace {

bool is_installed(const Path& name) {
    return path_exists(system_paths().applications / name) || path_exists(home_folder() / "Applications" / name);
}

}  // namespace

void to_json(Json& json, const AgentApps& apps) { json = {{"claude", apps.claude}, {"chatgpt", apps.chatgpt}}; }

AgentApps detect_agent_apps() {
    return {.claude = is_installed("Claude.app"), .chatgpt = is_installed("ChatGPT.app") || is_installed("Codex.app")};
}

}  // namespace tolvan
