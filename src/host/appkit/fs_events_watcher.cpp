/*
 * Turns FSEvents reports into the shell's file changes. Each watched directory gets a stream whose
 * context points at its Watch. Events arrive on one serial queue, pass through WatchedDirectory,
 * which decides what changed, and go on to the shared handler. The first scan of a directory runs
 * on the caller's thread before its stream starts; later comparisons run on the queue.
 */
#include "host/appkit/fs_events_watcher.h"

#include <list>

#include "host/appkit/objects.h"
#include "host/appkit/system_functions.h"
#include "host/appkit/watched_directory.h"

namespace tolvan::appkit {
namespace {

constexpr std::uint64_t SINCE_NOW = ~std::uint64_t{0};
constexpr double LATENCY_SECONDS = 0.02;
constexpr std::uint32_t FIRST_EVENT_AT_ONCE = 0x2;
constexpr std::uint32_t WATCH_ROOT = 0x4;
constexpr std::uint32_t FILE_EVENTS = 0x10;

struct Watch {
    WatchedDirectory directory;
    const shell::FileChangeHandler& handler;
    EventStream* stream = nullptr;
};

void on_events(const EventStream*, void* info, std::size_t count, void* paths, const std::uint32_t* flags,
               const std::uint64_t*) {
    auto& watch = *static_cast<Watch*>(info);
    for (std::size_t index = 0; index < count; ++index) {
        // The stream is created without the flag for CF types, so the paths come as a plain array
        // of C strings.
        const char* path = static_cast<const char* const*>(paths)[index];
        for (const auto& change : watch.directory.changes_for(path, flags[index])) watch.handler(change);
    }
}

void discard(EventStream* stream) {
    FSEventStreamInvalidate(stream);
    FSEventStreamRelease(stream);
}

// Null when the system refuses.
EventStream* start_stream(const Path& resolved, Watch& watch, Queue* queue) {
    const AutoreleasePool pool;
    const Id paths = send<"arrayWithObject:">(class_named<"NSArray">(), lossy_string(resolved.native()));
    // The stream copies the fields of this context, which may therefore live on the stack. What
    // `info` points at is not copied and must outlive the stream.
    StreamContext context{.info = &watch};
    EventStream* const stream = FSEventStreamCreate(nullptr, on_events, &context, paths, SINCE_NOW, LATENCY_SECONDS,
                                                    FIRST_EVENT_AT_ONCE | WATCH_ROOT | FILE_EVENTS);
    if (!stream) return nullptr;
    FSEventStreamSetDispatchQueue(stream, queue);
    if (FSEventStreamStart(stream)) return stream;
    // It never started, so it is invalidated and released without a stop.
    discard(stream);
    return nullptr;
}

class FsEventsWatcher : public shell::FileWatcher {
  public:
    explicit FsEventsWatcher(shell::FileChangeHandler handler) : handler_(std::move(handler)) {}

    // The handler must not destroy the watcher: the queue would wait for itself.
    ~FsEventsWatcher() override {
        // On the queue, so that no report is under way.
        dispatch_sync_f(queue_, this, [](void* watcher) {
            for (const auto& watch : static_cast<FsEventsWatcher*>(watcher)->watches_) {
                FSEventStreamStop(watch.stream);
                discard(watch.stream);
            }
        });
        dispatch_release(queue_);
    }

    Result<> watch(const Path& directory) override {
        std::error_code error;
        // FSEvents reports real paths. For `/tmp/a` events name `/private/tmp/a/x`, so both
        // spellings are kept, one to match and one to report.
        const auto resolved = std::filesystem::canonical(directory, error);
        if (error) return std::unexpected(system_error_text(error.value()));

        watches_.push_back({.directory = {directory, resolved}, .handler = handler_});
        auto& added = watches_.back();
        added.stream = start_stream(resolved, added, queue_);
        if (added.stream) return {};
        // The destructor thus never meets a watch with a null stream.
        watches_.pop_back();
        return std::unexpected("the system refused to report changes");
    }

  private:
    const shell::FileChangeHandler handler_;
    Queue* const queue_ = dispatch_queue_create("fs_watch_thread", nullptr);
    // Each stream holds the address of its watch.
    std::list<Watch> watches_;
};

}  // namespace

std::unique_ptr<shell::FileWatcher> make_fs_events_watcher(shell::FileChangeHandler handler) {
    return std::make_unique<FsEventsWatcher>(std::move(handler));
}

}  // namespace tolvan::appkit
