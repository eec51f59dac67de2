/*
 * Reports changes inside a set of directories, from a thread of its own that sleeps in poll.
 * watch() adds a directory from the caller's thread; the other thread reads inotify's events,
 * turns them into FileChange values in changes_in(), and has follow_paths() renew the watches when
 * a folder came, went or moved. Both threads share `watches_` under `mutex_`, which is free again
 * before the handler runs, so that a handler may itself call watch().
 */
#include "host/gtk/inotify_watcher.h"

#include <poll.h>
#include <sys/inotify.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#include "base/descriptor.h"

namespace tolvan::gtk {
namespace {

using shell::FileChange;
using Kind = FileChange::Kind;
using Changes = std::vector<FileChange>;

constexpr std::uint32_t SELF_GONE = IN_DELETE_SELF | IN_MOVE_SELF;
constexpr std::uint32_t INTEREST =
    IN_CREATE | IN_DELETE | IN_MOVE | IN_MODIFY | IN_ATTRIB | SELF_GONE | IN_ONLYDIR | IN_EXCL_UNLINK;

Kind kind_of(std::uint32_t mask) {
    if (mask & IN_CREATE) return Kind::create;
    if (mask & IN_DELETE) return Kind::remove;
    // IN_MOVE covers both halves of a rename, which arrive as separate events with one name each.
    // IN_ATTRIB ends up as modify.
    return mask & IN_MOVE ? Kind::rename : Kind::modify;
}

// All entries go into one change: a folder of three files gives one change with three paths. A
// folder that is empty or cannot be opened gives none.
void add_entries(Changes& changes, Kind kind, const Path& directory) {
    FileChange change{.kind = kind};
    std::error_code error;
    for (std::filesystem::directory_iterator entry(directory, error), end; entry != end; entry.increment(error)) {
        change.paths.push_back(entry->path());
    }
    if (!change.paths.empty()) changes.push_back(std::move(change));
}

// inotify follows a directory, not its path. While nothing is at the path, the nearest folder above it is watched
// in its place, to learn of its return.
struct Watch {
    Path directory;
    int number = -1;
    bool is_missing = false;
};

class InotifyWatcher : public shell::FileWatcher {
  public:
    InotifyWatcher(Descriptor events, Pipe stop, shell::FileChangeHandler handler)
        : events_(std::move(events)), stop_(std::move(stop)), handler_(std::move(handler)) {}

    ~InotifyWatcher() override {
        // This makes the read end ready in poll, which wakes the thread. Without it join() could
        // wait forever.
        stop_.write_end.close();
        fs_watch_thread_.join();
    }

    Result<> watch(const Path& directory) override {
        const std::lock_guard lock(mutex_);
        const int number = add_watch(directory);
        if (number < 0) return std::unexpected(system_error_text(errno));
        watches_.push_back({.directory = directory, .number = number});
        return {};
    }

  private:
    int add_watch(const Path& directory) const {
        return inotify_add_watch(events_.number(), directory.empty() ? "." : directory.c_str(), INTEREST);
    }

    // Tries again once the parent is watched, so that a folder made meanwhile is either found or reported.
    Watch nearest_watch(const Path& directory, std::vector<int>& added) const {
        const int number = add_watch(directory);
        if (number >= 0) added.push_back(number);
        if (number >= 0 || !directory.has_relative_path()) return {directory, number};
        // For a missing /a/b/c below an existing /a, this ends with the number of /a and
        // `is_missing` set. Watches made on the way are left in `added` for follow_paths() to sort
        // out.
        const Watch above = nearest_watch(directory.parent_path(), added);
        const int retried = add_watch(directory);
        if (retried < 0) return {directory, above.number, true};
        added.push_back(retried);
        return {directory, retried};
    }

    void follow_paths(Changes& changes) {
        std::vector<int> numbers;
        for (Watch& watch : watches_) {
            // inotify answers with the same number for a directory that it already watches, so a
            // new number means another directory at the path.
            const Watch before = std::exchange(watch, nearest_watch(watch.directory, numbers));
            numbers.push_back(before.number);
            // Whatever a new directory already holds was made before anyone was looking.
            const bool is_new = !watch.is_missing && (before.is_missing || before.number != watch.number);
            if (is_new) add_entries(changes, Kind::create, watch.directory);
        }
        // Waits until every watch is settled, because two of them can share the number of a common
        // parent.
        for (const int number : numbers) {
            const bool is_needed = std::ranges::find(watches_, number, &Watch::number) != watches_.end();
            if (!is_needed) inotify_rm_watch(events_.number(), number);
        }
    }

    Changes changes_in(std::string_view bytes) {
        const std::lock_guard lock(mutex_);
        Changes changes;
        bool folders_changed = false;
        for (inotify_event event{}; !bytes.empty(); bytes.remove_prefix(sizeof event + event.len)) {
            // Each event is a 16-byte header and `len` bytes of padded name, so a `len` of 16
            // makes 32 bytes. Copying the header avoids a misaligned read.
            std::memcpy(&event, bytes.data(), sizeof event);
            folders_changed |= (event.mask & (SELF_GONE | IN_ISDIR | IN_Q_OVERFLOW)) != 0;
            for (const Watch& watch : watches_) {
                // An overflow does not tell which events were lost, so whatever the directory
                // holds now is reported.
                if (event.mask & IN_Q_OVERFLOW) add_entries(changes, Kind::other, watch.directory);
                // The number of a missing directory belongs to a folder above it, whose entries
                // nobody asked for. An event without a name is about the watched folder itself.
                if (event.wd != watch.number || watch.is_missing || event.len == 0) continue;
                changes.push_back({kind_of(event.mask), {watch.directory / &bytes[sizeof event]}});
            }
        }
        if (folders_changed) follow_paths(changes);
        return changes;
    }

    void report_until_stopped() {
        for (;;) {
            pollfd sources[] = {{events_.number(), POLLIN, 0}, {stop_.read_end.number(), POLLIN, 0}};
            if (poll(sources, 2, -1) < 0) continue;
            if (sources[1].revents) return;
            std::string bytes;
            if (const auto read = events_.read_some(bytes); !read) return handler_(std::unexpected(read.error()));
            for (const FileChange& change : changes_in(bytes)) handler_(change);
        }
    }

    const Descriptor events_;
    Pipe stop_;
    const shell::FileChangeHandler handler_;
    std::mutex mutex_;
    std::vector<Watch> watches_;
    // Must stay the last member: members are initialised in this order, and the thread uses those
    // above at once.
    std::thread fs_watch_thread_{[this] { report_until_stopped(); }};
};

}  // namespace

Result<std::unique_ptr<shell::FileWatcher>> make_inotify_watcher(shell::FileChangeHandler handler) {
    Descriptor events(inotify_init1(IN_CLOEXEC));
    if (!events) return std::unexpected(system_error_text(errno));
    auto stop = make_pipe();
    if (!stop) return std::unexpected(stop.error());
    return std::make_unique<InotifyWatcher>(std::move(events), std::move(*stop), std::move(handler));
}

}  // namespace tolvan::gtk
