#pragma once

#include <optional>
#include <string>

#include "base/descriptor.h"

namespace tolvan {

// Waits for the first address in the output of a sign-in: from "https://" to the end of its line. None when the
// output ends without one, or after 30 seconds. The rest is read and dropped in the background, so that the tool
// never stalls on it.
std::optional<std::string> await_login_url(Descriptor output);

}  // namespace tolvan
