/*
 * Lists the Linux programs for each action in the order to try them, zenity before kdialog;
 * nothing is started here.
 */
#include "platform/desktop_programs.h"

namespace tolvan {

std::vector<Command> folder_choosers(const std::string& prompt) {
    return {{"zenity", {"--file-selection", "--directory", "--title=" + prompt}},
            {"kdialog", {"--getexistingdirectory", "--title=" + prompt}}};
}

std::vector<Command> terminals() { return {{"xdg-terminal-exec"}, {"x-terminal-emulator"}}; }

std::vector<Command> openers(const std::string& target) { return {{"xdg-open", {target}}}; }

}  // namespace tolvan
