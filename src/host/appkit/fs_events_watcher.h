#pragma once

#include <memory>

#include "shell/file_watcher.h"

namespace tolvan::appkit {

// Reports on a serial queue of its own.
std::unique_ptr<shell::FileWatcher> make_fs_events_watcher(shell::FileChangeHandler handler);

}  // namespace tolvan::appkit
