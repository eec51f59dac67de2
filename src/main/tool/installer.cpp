#include "main/tool/installer.h"

#include <arpa/inet.h>

#include <mutex>

#include "base/clock.h"
#include "base/process.h"
#include "base/system_paths.h"
#include "base/thread.h"
#include "main/tool/locator.h"
#include "platform/agent_environment.h"
#include "platform/service_site.h"
#include "platform/system_actions.h"
#include "signals/signal_queue.h"

namespace tolvan {
namespace {

constexpr std::chrono::seconds BETWEEN_ATTEMPTS{60};

// When the last attempt began. The lock is held for the whole of one, up to the tool's set-up, which has its own.
struct {
    std::mutex lock;
    std::optional<std::chrono::nanoseconds> began;
} LAST_FETCH;

bool is_loopback(const std::string& host) {
    std::array<unsigned char, 4> address{};
    if (::inet_pton(AF_INET, host.c_str(), address.data()) == 1) return address[0] == 127;
    return host == "localhost" || host == "[::1]";
}

std::string_view without_port(std::string_view authority) {
    const size_t last = authority.find_last_not_of("0123456789");
    return last != std::string_view::npos && authority[last] == ':' ? authority.substr(0, last) : authority;
}

bool runs(const Path& program, const Arguments& arguments) {
    return output_succeeded(run_to_end(quiet({program, arguments})));
}

// Only its status tells. What the tool leaves running, as a service it starts, has no stream of ours to keep us
// reading, and a run that hangs holds up nobody for long.
bool ends_well_in_time(const Path& tool, const std::string& argument) {
    const auto ended = run_within(quiet({tool, {argument}}), set_up_limit());
    return ended && *ended && (*ended)->succeeded();
}

std::string seconds(std::chrono::seconds duration) { return std::to_string(duration.count()); }

bool download(const std::string& url, const Path& file) {
    // The curl of a run that was killed may still be writing to the old file.
    remove_file(file);
    if (!is_trusted_source(url)) return false;
    const auto& limits = download_limits();
    return runs(system_paths().curl,
                {"-fsSL", "--retry", "2", "--retry-max-time", seconds(limits.stalled), "--connect-timeout",
                 seconds(limits.connect), "--speed-limit", std::to_string(limits.least_speed), "--speed-time",
                 seconds(limits.stalled), "--proto-redir", "=https", "-o", file, url});
}

void record_failure(const char* step) { record_signal("app_tov_unusable", {{"step", step}}); }

// Lies beside the tool while its "install" runs, so that a run cut short by a kill is noticed and made again.
Path set_up_marker(const Path& folder) { return folder / "tov.installing"; }

// Held while a set-up runs, so that one runs at a time; taken after the download's lock.
std::mutex SETTING_UP;

void set_up(const Path& installed) {
    const auto ended = run_within(quiet({installed, {"install"}}), set_up_limit());
    // The application can use the tool even when its own set-up fails.
    if (ended && !*ended) {
        record_failure("install");
    } else if (!ended || !(*ended)->succeeded()) {
        record_failure("path");
    }
    remove_file(set_up_marker(installed.parent_path()));
}

// A set-up that a kill cut short is owed. It is made on a thread of its own, since the tool answers meanwhile.
void finish_interrupted_set_up() {
    const auto folder = tov_bin_dir();
    if (!path_exists(set_up_marker(folder))) return;
    start_thread([folder] {
        const std::unique_lock setting_up(SETTING_UP, std::try_to_lock);
        // One under way, whether this one's or the download's, takes the marker away itself.
        if (!setting_up || !path_exists(set_up_marker(folder))) return;
        if (is_file(folder / "tov")) {
            set_up(folder / "tov");
        } else {
            remove_file(set_up_marker(folder));
        }
    });
}

// Moves the tool into place, with the set-up lock taken before the marker appears.
std::optional<Path> fetch_tov(std::unique_lock<std::mutex>& setting_up) {
    const auto folder = tov_bin_dir();
    if (!make_directories(folder)) return std::nullopt;

    const auto temporary = folder / "tov.download";
    const auto give_up = [&](const char* step) {
        remove_file(temporary);
        record_failure(step);
        return std::nullopt;
    };
    if (!download(site_base() + "/download/tov-macos", temporary)) return give_up("download");
    if (!make_executable(temporary) || !ends_well_in_time(temporary, "--version")) return give_up("run");

    auto installed = folder / "tov";
    setting_up = std::unique_lock(SETTING_UP);
    write_file(set_up_marker(folder), "");
    if (!rename_path(temporary, installed)) {
        remove_file(set_up_marker(folder));
        record_failure("install");
        return std::nullopt;
    }
    return installed;
}

}  // namespace

std::optional<Path> find_or_fetch_tov() {
    if (auto found = find_tov()) {
        finish_interrupted_set_up();
        return found;
    }
    std::unique_lock<std::mutex> setting_up;
    std::optional<Path> fetched;
    {
        const std::lock_guard lock(LAST_FETCH.lock);
        // Whoever held the lock may have installed it.
        if (auto found = find_tov()) return found;

        const auto now = the_clock().uptime();
        if (LAST_FETCH.began && now - *LAST_FETCH.began < BETWEEN_ATTEMPTS) return std::nullopt;
        LAST_FETCH.began = now;
        fetched = fetch_tov(setting_up);
    }
    if (!fetched) return std::nullopt;
    // Those who waited for the download go on with the tool; only this caller waits for its set-up.
    set_up(*fetched);
    setting_up.unlock();
    // Signals have had nobody to take them until now.
    signal_flush_thread();
    return fetched;
}

std::chrono::milliseconds& set_up_limit() {
    // Well inside the pages' own limit for a run, which the caller that downloaded the tool is held to as well.
    static std::chrono::milliseconds limit = std::chrono::seconds(10);
    return limit;
}

DownloadLimits& download_limits() {
    static DownloadLimits limits;
    return limits;
}

bool is_trusted_source(std::string_view url) {
    if (url.starts_with("https://")) return true;
    constexpr std::string_view PLAIN = "http://";
    if (!url.starts_with(PLAIN)) return false;
    url.remove_prefix(PLAIN.size());
    return is_loopback(std::string(without_port(url.substr(0, url.find('/')))));
}

}  // namespace tolvan
