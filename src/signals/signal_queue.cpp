#include "signals/signal_queue.h"

#include <mutex>
#include <set>

#include "base/clock.h"
#include "base/process.h"
#include "base/thread.h"
#include "signals/queue_files.h"
#include "signals/relay.h"

namespace tolvan {
namespace {

// Part of the signal format. It does not follow the application's version.
constexpr const char* SIGNAL_APP_VERSION = "0.15.1";
constexpr std::uint64_t MAX_AGE_MILLISECONDS = std::chrono::milliseconds(std::chrono::days(7)).count();

ToolAccess TOOL;
std::mutex FLUSH_LOCK;

struct {
    std::mutex lock;
    std::set<std::string> keys;
} SIGNALS_SEEN;

bool is_first_time(const std::string& key) {
    const std::lock_guard lock(SIGNALS_SEEN.lock);
    return SIGNALS_SEEN.keys.insert(key).second;
}

bool is_too_old(std::uint64_t at) {
    const auto now = wall_milliseconds();
    return now > at && now - at > MAX_AGE_MILLISECONDS;
}

// Answers whether the line is worth another try. One that is malformed or stale is not.
bool deliver_signal_line(std::string_view line) {
    const auto signal = parse_json(line).value_or(Json());
    const auto type = text_member(signal, "type").value_or("");
    const auto& at = member(signal, "at");
    if (type.empty() || !at.is_number_unsigned() || is_too_old(at.get<std::uint64_t>())) return false;

    const auto command = TOOL.command({"signal", type, json_text(member(signal, "data")), "--at", json_text(at)});
    return !command || !output_succeeded(run_to_end(*command));
}

}  // namespace

void deliver_signals_through(ToolAccess tool) { TOOL = tool; }

void record_signal(const std::string& type, Json data) {
    if (!telemetry_enabled()) return;
    data["app"] = SIGNAL_APP_VERSION;
    if (!is_first_time(type + " " + json_text(data))) return;
    enqueue_line(json_text({{"at", wall_milliseconds()}, {"data", data}, {"type", type}}));
    signal_flush_thread();
}

void flush_signals() {
    if (!telemetry_enabled()) return;
    const std::unique_lock lock(FLUSH_LOCK, std::try_to_lock);
    if (!lock || !has_queued_lines() || !TOOL.find()) return;
    const auto lines = begin_delivery();
    if (!lines) return;

    std::vector<std::string> kept;
    for (const auto& line : *lines) {
        if (deliver_signal_line(line)) kept.push_back(line);
    }
    end_delivery(kept);
}

void signal_flush_thread() { start_thread(flush_signals); }

}  // namespace tolvan
