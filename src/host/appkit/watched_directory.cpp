/*
 * Works out what happened to a directory's direct entries by comparing them with a remembered map
 * from name to inode. An event leads to one comparison, or to a full rescan when single events no
 * longer tell enough. Each comparison also updates the map.
 */
#include "host/appkit/watched_directory.h"

#include <sys/stat.h>

#include <set>
#include <utility>

#include "base/text.h"

namespace tolvan::appkit {
namespace {

using shell::FileChange;
using Kind = FileChange::Kind;

constexpr std::uint32_t EVENTS_LOST = 0x1;
constexpr std::uint32_t ROOT_CHANGED = 0x20;
constexpr std::uint32_t RENAMED = 0x800;

}  // namespace

WatchedDirectory::WatchedDirectory(Path directory, Path resolved)
    : directory_(std::move(directory)), resolved_(std::move(resolved)) {
    // Fills the map; the changes it returns are dropped.
    rescan();
}

std::vector<FileChange> WatchedDirectory::changes_for(const Path& path, std::uint32_t flags) {
    if (flags & (EVENTS_LOST | ROOT_CHANGED)) return rescan();
    const Path item = without_trailing_slashes(path.native());
    // Events from deeper levels are ignored: when `/a` is watched, `/a/b/c` has the parent `/a/b`.
    if (item.parent_path() != resolved_) return {};
    return {compare(item.filename(), (flags & RENAMED) != 0)};
}

std::vector<FileChange> WatchedDirectory::rescan() {
    std::set<std::string> names;
    // Starting from the known names lets entries that have vanished be compared too, and reported
    // as removed.
    for (const auto& entry : entries_) names.insert(entry.first);
    std::error_code error;
    for (std::filesystem::directory_iterator entry(resolved_, error), end; entry != end; entry.increment(error)) {
        names.insert(entry->path().filename());
    }

    std::vector<FileChange> changes;
    changes.reserve(names.size());
    for (const auto& name : names) changes.push_back(compare(name, false));
    return changes;
}

FileChange WatchedDirectory::compare(const std::string& name, bool renamed) {
    const auto before = entries_.extract(name);
    struct stat now{};
    const bool exists = ::lstat((resolved_ / name).c_str(), &now) == 0;
    if (exists) entries_[name] = now.st_ino;

    const std::vector paths{directory_ / name};
    // The same inode counts as modified even if nothing else changed, so a rescan reports every
    // surviving entry.
    if (exists && before && before.mapped() == now.st_ino) return {Kind::modify, paths};
    if (renamed) return {Kind::rename, paths};
    return {exists ? Kind::create : Kind::remove, paths};
}

}  // namespace tolvan::appkit
