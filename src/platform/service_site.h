#pragma once

#include <string>

namespace tolvan {

// The service's site, without a "/" at its end: TOLVAN_BASE, or the one that was built in. The tool is downloaded
// from it, and the relay falls back to it.
std::string site_base();

}  // namespace tolvan
