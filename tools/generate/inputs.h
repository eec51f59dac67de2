#pragma once

#include <string>

#include "base/files.h"
#include "base/json.h"

// Whatever is wrong with an input is thrown, and stops the build.
namespace tolvan::generate {

std::string required_file(const Path& path);
Json required_json(const Path& path);

}  // namespace tolvan::generate
