#include "platform/system_actions.h"

#include "base/process.h"
#include "base/text.h"
#include "platform/desktop_programs.h"

namespace tolvan {
namespace {

std::optional<Child> start_first_of(const std::vector<Command>& candidates, Streams streams = INHERITED) {
    for (const auto& command : candidates) {
        if (auto child = start_child(command, streams)) return std::move(*child);
    }
    return std::nullopt;
}

// A chooser ends its answer with a line feed, and macOS a folder with "/". A folder's own name may end in a blank or a
// carriage return, and the root folder is nothing but "/".
std::string_view chosen_folder(std::string_view answer) {
    if (answer.ends_with('\n')) answer.remove_suffix(1);
    while (answer.size() > 1 && answer.ends_with('/')) answer.remove_suffix(1);
    return answer;
}

}  // namespace

std::optional<std::string> pick_folder(const std::string& prompt) {
    auto chooser = start_first_of(folder_choosers(prompt), CAPTURED);
    if (!chooser) return std::nullopt;
    const auto ended = chooser->wait();
    if (!output_succeeded(ended)) return std::nullopt;
    auto folder = lossy_utf8(chosen_folder(ended->standard_output));
    if (folder.empty()) return std::nullopt;
    return folder;
}

void launch_terminal() { start_first_of(terminals()); }

void open_path(const Path& path) {
    if (!path_exists(path)) return;
    const bool looks_like_an_option = path.native().starts_with('-');
    start_first_of(openers(looks_like_an_option ? "." / path : path));
}

void open_external(const std::string& url) {
    if (url.starts_with("https://") || url.starts_with("http://")) start_first_of(openers(url));
}

bool make_executable(const Path& path) {
    if (!path_exists(path)) return false;
    std::error_code error;
    std::filesystem::permissions(path, std::filesystem::perms{0755}, error);
    return !error;
}

}  // namespace tolvan
