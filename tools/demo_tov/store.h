#pragma once

#include <string>

#include "base/descriptor.h"
#include "base/files.h"
#include "base/json.h"

namespace tolvan::demo {

// TOV_HOME, with no fallback: the usual place may hold a real account.
Path data_directory();
// Our own files lie in a folder that the application does not watch.
Path own_directory();
Path call_log();

enum class Access { reads, changes };

// Waits for its turn, and holds it until the descriptor is closed.
Descriptor lock_store(Access access);

// Null when it is not there.
Json read_json(const Path& path);

// Only under the lock for changes. A reader sees the old file or the new one, and a watcher hears nothing when the two
// would be the same. Makes the file's folder but no more, so a data directory that was removed stays away.
void replace_file(const Path& path, const std::string& bytes);

}  // namespace tolvan::demo
