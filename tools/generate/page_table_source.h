#pragma once

#include <string>

#include "base/files.h"

namespace tolvan::generate {

// The source of `page_table`: every file under the folder, as a brotli stream.
std::string page_table_source(const Path& folder);

}  // namespace tolvan::generate
