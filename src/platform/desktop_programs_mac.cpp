#include "base/json.h"
#include "platform/desktop_programs.h"

namespace tolvan {

std::vector<Command> folder_choosers(const std::string& prompt) {
    // A JSON string is also an AppleScript string, and nothing in the prompt can close it early.
    return {{"osascript", {"-e", "POSIX path of (choose folder with prompt " + json_text(prompt) + ")"}}};
}

std::vector<Command> terminals() { return {{"open", {"-a", "Terminal"}}}; }

std::vector<Command> openers(const std::string& target) { return {{"open", {target}}}; }

}  // namespace tolvan
