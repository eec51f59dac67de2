#pragma once

#include <functional>
#include <vector>

#include "base/files.h"
#include "base/result.h"

namespace tolvan::shell {

struct FileChange {
    enum class Kind { access, create, remove, rename, modify, other };

    Kind kind = Kind::other;
    std::vector<Path> paths;
};

// Never called on the main thread, and never twice at once.
using FileChangeHandler = std::function<void(const Result<FileChange>&)>;

// Reports until it is destroyed.
class FileWatcher {
  public:
    virtual ~FileWatcher() = default;
    // The directory's direct entries only. The watch is on the path, so it holds again when the directory has been
    // removed and made anew.
    virtual Result<> watch(const Path& directory) = 0;
};

}  // namespace tolvan::shell
