#pragma once

#include <string_view>

#include "shell/assets.h"
#include "shell/host.h"

namespace tolvan::shell {

// Answers a web view's request. An address that names no file gets the main page.
Result<ServedFile> serve_page(const Assets& assets, std::string_view url);

}  // namespace tolvan::shell
