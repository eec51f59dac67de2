#include "signals/queue_files.h"

#include <mutex>

#include "base/text.h"
#include "platform/tov_home.h"

namespace tolvan {
namespace {

// Held only across file operations. Without it a line could be written into a file that a flush has already read.
std::mutex QUEUE_LOCK;

Path sending_path() { return pending_path().replace_extension("sending"); }

// A last line that was cut short is closed first, or it would take the next one with it.
bool append_lines(const Path& file, const std::string& lines) {
    const auto before = read_file(file).value_or("");
    const bool cut_short = !before.empty() && !before.ends_with('\n');
    return append_file(file, cut_short ? "\n" + lines : lines);
}

bool move_queue_into_delivery() {
    if (!path_exists(sending_path())) return rename_path(pending_path(), sending_path());
    const auto queued = read_file(pending_path());
    if (queued && append_lines(sending_path(), *queued)) remove_path(pending_path());
    return true;
}

}  // namespace

Path pending_path() { return tov_home() / "feedback" / "app-pending.jsonl"; }

void enqueue_line(const std::string& line) {
    const std::lock_guard lock(QUEUE_LOCK);
    make_directories(pending_path().parent_path());
    append_lines(pending_path(), line + "\n");
}

bool has_queued_lines() { return path_exists(pending_path()) || path_exists(sending_path()); }

std::optional<std::vector<std::string>> begin_delivery() {
    const std::lock_guard lock(QUEUE_LOCK);
    if (!move_queue_into_delivery()) return std::nullopt;
    const auto bytes = read_file(sending_path());
    if (!bytes) return std::nullopt;
    const auto lines = split_lines(*bytes);
    return std::vector<std::string>(lines.begin(), lines.end());
}

void end_delivery(const std::vector<std::string>& kept) {
    std::string lines;
    for (const auto& line : kept) lines += line + "\n";
    const std::lock_guard lock(QUEUE_LOCK);
    if (kept.empty() || append_lines(pending_path(), lines)) remove_path(sending_path());
}

}  // namespace tolvan
