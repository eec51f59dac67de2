#pragma once

#include "base/json.h"

namespace tolvan {

// Which of the agents' own desktop apps are installed.
struct AgentApps {
    bool claude = false;
    // The Codex app counts too.
    bool chatgpt = false;
};

void to_json(Json& json, const AgentApps& apps);

AgentApps detect_agent_apps();

}  // namespace tolvan
