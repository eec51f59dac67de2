/*
 * Offers the inotify file watcher, whose handler runs on the watcher's own thread.
 */
#pragma once

#include <memory>

#include "shell/file_watcher.h"

namespace tolvan::gtk {

Result<std::unique_ptr<shell::FileWatcher>> make_inotify_watcher(shell::FileChangeHandler handler);

}  // namespace tolvan::gtk
