#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "base/files.h"

namespace tolvan {

// The installed tool. When there is none it is downloaded first: once for all who wait, and at most once a minute.
// A tool that is there is never updated. Only the caller that downloaded it waits for its check and its set-up, and
// only for a while: both go on without it.
std::optional<Path> find_or_fetch_tov();

// The download is run and carries no signature, so only the way it comes can vouch for it: TLS, or this computer.
bool is_trusted_source(std::string_view url);

// Everyone who needs the tool waits for its download, so a site that stops answering must not hold them for ever. A
// slow download is fine for as long as it keeps moving.
struct DownloadLimits {
    std::chrono::seconds connect{15};
    // Fewer bytes a second than this, for as long as `stalled`, end the attempt. A retry begins only within `stalled`
    // of the start, so that a stall is never waited out twice.
    int least_speed = 1000;
    std::chrono::seconds stalled{20};
};

// Only a test changes these, and before it starts any thread.
DownloadLimits& download_limits();

// The first run of a download, its "--version", and the tool's own set-up, which may wait on its service or on the
// network.
struct SetUpLimits {
    // How long the caller that downloaded the tool waits for each. Past it, it goes on without them, and they without
    // it: well inside the pages' own limit for a run.
    std::chrono::milliseconds waited{std::chrono::seconds(10)};
    // Past this, each is ended as a failure. Minutes, since a slow network, a service that is slow to start, and the
    // system holding a new download's first run while it checks it must all fit.
    std::chrono::milliseconds ended{std::chrono::minutes(5)};
};

// Only a test changes these, and before it starts any thread.
SetUpLimits& set_up_limits();

}  // namespace tolvan
