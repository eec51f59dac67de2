#pragma once

#include <optional>
#include <string_view>

#include "base/files.h"

namespace tolvan {

// The installed tool. When there is none it is downloaded first: once for all who wait, and at most once a minute.
// A tool that is there is never updated.
std::optional<Path> find_or_fetch_tov();

// The download is run and carries no signature, so only the way it comes can vouch for it: TLS, or this computer.
bool is_trusted_source(std::string_view url);

}  // namespace tolvan
