#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "shell/file_watcher.h"

namespace tolvan::appkit {

// Turns what FSEvents says of a whole tree into changes of one directory's entries.
// An event's flags pile up: a file that is only being rewritten keeps saying that it was created. So the kind of
// change is told by comparing the entry with what it was before.
class WatchedDirectory {
  public:
    // Events name their files under `resolved`, the path without symbolic links. Changes name them under `directory`.
    WatchedDirectory(Path directory, Path resolved);

    std::vector<shell::FileChange> changes_for(const Path& path, std::uint32_t flags);

  private:
    std::vector<shell::FileChange> rescan();
    shell::FileChange compare(const std::string& name, bool renamed);

    const Path directory_;
    const Path resolved_;
    std::map<std::string, ino_t> entries_;
};

}  // namespace tolvan::appkit
