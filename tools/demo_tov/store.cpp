/*
 * Finds the demo's folders, and guards and replaces the files in them. Callers take the lock
 * first, then read or replace.
 */
#include "demo_tov/store.h"

#include <fcntl.h>
#include <sys/file.h>

#include "base/environment.h"
#include "demo_tov/refuse.h"

namespace tolvan::demo {

Path data_directory() {
    const auto directory = env_bytes("TOV_HOME").value_or("");
    if (directory.empty()) refuse("the demo needs TOV_HOME");
    return directory;
}

Path own_directory() { return data_directory() / "demo"; }

Path call_log() { return own_directory() / "calls.jsonl"; }

Descriptor lock_store(Access access) {
    Descriptor directory(::open(own_directory().c_str(), O_RDONLY | O_CLOEXEC));
    // The folder itself is locked, so no lock file is needed. Readers share it, and a change waits
    // until it is alone.
    if (!directory || ::flock(directory.number(), access == Access::reads ? LOCK_SH : LOCK_EX) != 0) {
        refuse("can't lock " + own_directory().string());
    }
    return directory;
}

// A file that isn't JSON also gives null.
Json read_json(const Path& path) { return parse_json(read_file(path).value_or("")).value_or(Json()); }

void replace_file(const Path& path, const std::string& bytes) {
    if (read_file(path) == bytes) return;
    // One name serves every write, which is why two writers must not overlap. The rename then
    // swaps the finished file in.
    const auto draft = own_directory() / "draft";
    if (write_file(draft, bytes)) {
        std::error_code ignored;
        std::filesystem::create_directory(path.parent_path(), ignored);
        if (rename_path(draft, path)) return;
    }
    refuse("can't write " + path.string());
}

}  // namespace tolvan::demo
