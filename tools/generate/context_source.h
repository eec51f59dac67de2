#pragma once

#include <string>

#include "base/files.h"

namespace tolvan::generate {

// The source of `generated_context` and `tray_image`, from the configuration's folder and the shell's own data.
std::string context_source(const Path& config_folder, const Path& shell_folder);

}  // namespace tolvan::generate
