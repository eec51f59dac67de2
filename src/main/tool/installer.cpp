#include "main/tool/installer.h"

#include <arpa/inet.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <semaphore>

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

// When the last attempt began. The lock is held while one downloads and while its caller waits for the check, so that
// one download serves all who come meanwhile.
struct {
    std::mutex lock;
    std::optional<std::chrono::nanoseconds> began;
    // An attempt that outlasts its caller's wait still owns the download and the set-up, and none begins before it
    // has ended.
    bool under_way = false;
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
// reading.
bool ends_well_in_time(const Path& tool, const std::string& argument) {
    const auto ended = run_within(quiet({tool, {argument}}), set_up_limits().ended);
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

std::nullopt_t thrown_away(const Path& download, const char* step) {
    remove_file(download);
    record_failure(step);
    return std::nullopt;
}

// Lies beside the tool from before it is in place until its "install" has ended well. A set-up that failed, that a quit
// cut short or that a kill left behind is so made again at the next start: a set-up made twice does no harm, and one
// left half made does.
Path set_up_marker(const Path& folder) { return folder / "tov.installing"; }

// Taken while a set-up runs, so that one runs at a time. A semaphore, since the thread that makes a set-up is not
// always the one that took it.
std::binary_semaphore SETTING_UP{1};

// Made again at every run, a set-up that did not end well would only end so again. It waits for the next start.
std::atomic<bool> SET_UP_GIVEN_UP = false;

void set_up(const Path& installed) {
    const auto ended = run_within(quiet({installed, {"install"}}), set_up_limits().ended);
    if (ended && *ended && (*ended)->succeeded()) {
        remove_file(set_up_marker(installed.parent_path()));
        return;
    }
    SET_UP_GIVEN_UP = true;
    // The application can use the tool even when its own set-up fails.
    record_failure("path");
}

// A set-up that an earlier start left unfinished is owed. It is made on a thread of its own, since the tool answers
// meanwhile.
void make_owed_set_up() {
    const auto folder = tov_bin_dir();
    if (SET_UP_GIVEN_UP || !path_exists(set_up_marker(folder)) || !SETTING_UP.try_acquire()) return;
    start_thread([folder] {
        const auto marker = set_up_marker(folder);
        // One that ended meanwhile, this process's own, took the marker away.
        if (path_exists(marker) && is_file(folder / "tov")) {
            set_up(folder / "tov");
        } else {
            remove_file(marker);
        }
        SETTING_UP.release();
    });
}

// The download in place, with the set-up's claim taken before the marker appears; or none, and no claim.
std::optional<Path> checked_and_placed(const Path& temporary) {
    if (!ends_well_in_time(temporary, "--version")) return thrown_away(temporary, "run");
    const auto folder = temporary.parent_path();
    SETTING_UP.acquire();
    write_file(set_up_marker(folder), "");
    auto installed = folder / "tov";
    if (!rename_path(temporary, installed)) {
        remove_file(set_up_marker(folder));
        SETTING_UP.release();
        record_failure("install");
        return std::nullopt;
    }
    return installed;
}

// What the caller that downloaded the tool waits for, each for a while: the download in place, or none once it has
// failed; then the end of its set-up.
struct Attempt {
    std::future<std::optional<Path>> placed;
    std::future<void> set_up_ended;
};

// The rest of an attempt, from the check on, goes on whether its caller waits or not.
Attempt check_and_set_up(const Path& temporary) {
    const auto placed = std::make_shared<std::promise<std::optional<Path>>>();
    const auto set_up_ended = std::make_shared<std::promise<void>>();
    Attempt attempt{placed->get_future(), set_up_ended->get_future()};
    start_thread([temporary, placed, set_up_ended] {
        const auto installed = checked_and_placed(temporary);
        placed->set_value(installed);
        if (installed) {
            set_up(*installed);
            SETTING_UP.release();
            // Signals have had nobody to take them until now.
            signal_flush_thread();
        }
        set_up_ended->set_value();
        const std::lock_guard lock(LAST_FETCH.lock);
        LAST_FETCH.under_way = false;
    });
    return attempt;
}

// With the download's lock held: downloads the tool, and starts the rest on a thread of its own.
std::optional<Attempt> fetch_tov() {
    const auto folder = tov_bin_dir();
    if (!make_directories(folder)) return std::nullopt;

    const auto temporary = folder / "tov.download";
    if (!download(site_base() + "/download/tov-macos", temporary)) return thrown_away(temporary, "download");
    if (!make_executable(temporary)) return thrown_away(temporary, "run");
    LAST_FETCH.under_way = true;
    return check_and_set_up(temporary);
}

}  // namespace

std::optional<Path> find_or_fetch_tov() {
    if (auto found = find_tov()) {
        make_owed_set_up();
        return found;
    }
    std::optional<Attempt> attempt;
    {
        const std::lock_guard lock(LAST_FETCH.lock);
        // Whoever held the lock may have installed it.
        if (auto found = find_tov()) return found;

        const auto now = the_clock().uptime();
        if (LAST_FETCH.under_way || (LAST_FETCH.began && now - *LAST_FETCH.began < BETWEEN_ATTEMPTS)) {
            return std::nullopt;
        }
        LAST_FETCH.began = now;
        attempt = fetch_tov();
        const auto waited = set_up_limits().waited;
        if (!attempt || attempt->placed.wait_for(waited) != std::future_status::ready) return std::nullopt;
    }
    auto installed = attempt->placed.get();
    // Those who waited for the download go on with the tool; only this caller waits for its set-up.
    if (installed) attempt->set_up_ended.wait_for(set_up_limits().waited);
    return installed;
}

SetUpLimits& set_up_limits() {
    static SetUpLimits limits;
    return limits;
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
