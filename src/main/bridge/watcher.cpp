#include "main/bridge/watcher.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "base/this_process.h"
#include "platform/tov_home.h"

namespace tolvan {
namespace {

using Kind = shell::FileChange::Kind;

constexpr std::string_view LIVE = "live";
constexpr std::array<std::string_view, 3> EVENTS_IN_ORDER{"currents", "status", "sessions"};

// Empty for a change that the pages need not hear of.
std::string_view event_for(const Path& path, Kind kind) {
    if (kind == Kind::access) return {};
    const auto name = path.filename();
    if (name == "currents.json") return "currents";
    if (name == "daemon.pid" || name == "config.json" || name == "status.json") return "status";
    // A session's file is rewritten all the time. Only its coming and going is news.
    const bool came_or_went = kind == Kind::create || kind == Kind::remove || kind == Kind::rename;
    return came_or_went && path.parent_path().filename() == LIVE ? "sessions" : "";
}

void on_fs_event(shell::App& app, const Result<shell::FileChange>& change) {
    if (!change) return;
    for (const auto event : EVENTS_IN_ORDER) {
        const auto raises_it = [&](const Path& path) { return event_for(path, change->kind) == event; };
        if (std::ranges::any_of(change->paths, raises_it)) app.emit(std::string(event));
    }
}

}  // namespace

void watch_tov(shell::App& app) {
    const auto data = tov_home();
    make_directories(data / LIVE);
    auto created = app.host().create_file_watcher([&app](const auto& change) { on_fs_event(app, change); });
    if (!created) return report("can't watch " + data.native() + ": " + created.error());

    static std::unique_ptr<shell::FileWatcher> watcher;
    watcher = std::move(*created);
    // Either is worth having without the other.
    std::ignore = watcher->watch(data);
    std::ignore = watcher->watch(data / LIVE);
}

}  // namespace tolvan
