#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "base/files.h"

namespace tolvan {

// The installed tool. When there is none it is downloaded first: once for all who wait, and at most once a minute.
// A tool that is there is never updated. Only the caller that downloaded it waits for its set-up.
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

// The tool's own set-up may wait on its service or on the network, and the caller that downloaded the tool waits for
// it. Past this it is given up, and the tool is used all the same. The check of a download's "--version" has the same
// limit, past which the download is no tool. Only a test changes it, before it starts any thread.
std::chrono::milliseconds& set_up_limit();

}  // namespace tolvan
