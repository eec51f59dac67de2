/*
 * Replaces the dispatch, FSEvents and logging functions with ones that a test controls.
 * Asynchronous work waits in a list until run_main_queue, synchronous work runs at once on the
 * caller's thread, and streams are merely recorded for the test to call. One mutex guards both the
 * posted work and the log.
 */
#include "host/system_stand_ins.h"

#include <cstdarg>
#include <deque>
#include <mutex>
#include <utility>

namespace tolvan::appkit {

struct Queue {};

namespace {

std::mutex posting;
auto& posted = *new std::vector<std::pair<QueueWork, void*>>;
// A deque, so that a reference from latest_stream survives the creation of further streams.
std::deque<EventStream> streams;
std::vector<std::string> log;

}  // namespace

EventStream& latest_stream() { return streams.back(); }

std::vector<std::string> logged_lines() {
    const std::lock_guard lock(posting);
    return log;
}

void run_main_queue() {
    std::unique_lock lock(posting);
    const auto due = std::exchange(posted, {});
    // Unlocked before the work runs, since work that posts more would otherwise lock the mutex
    // twice. What it posts waits for the next call.
    lock.unlock();
    for (const auto& [work, context] : due) work(context);
}

extern "C" {
Queue _dispatch_main_q;
Queue* dispatch_queue_create(const char*, void*) { return new Queue; }
void dispatch_release(Queue* queue) { delete queue; }
void dispatch_sync_f(Queue*, void* context, QueueWork work) { work(context); }

void dispatch_async_f(Queue*, void* context, QueueWork work) {
    const std::lock_guard lock(posting);
    posted.emplace_back(work, context);
}

EventStream* FSEventStreamCreate(const void*, StreamCallback callback, StreamContext* context, objc::Id paths,
                                 std::uint64_t, double, std::uint32_t) {
    // The info pointer is taken out now, so the context need not outlive this call.
    return &streams.emplace_back(EventStream{callback, context->info, paths});
}

void FSEventStreamSetDispatchQueue(EventStream*, Queue*) {}
unsigned char FSEventStreamStart(EventStream* stream) { return stream->running = true; }
void FSEventStreamStop(EventStream* stream) { stream->running = false; }
void FSEventStreamInvalidate(EventStream*) {}
void FSEventStreamRelease(EventStream*) {}

void NSLog(objc::Id format, ...) {  // NOLINT(cert-dcl50-cpp)
    std::va_list arguments;
    va_start(arguments, format);
    // One object is read whatever the format says, so callers must always pass one.
    const objc::Id text = va_arg(arguments, objc::Id);
    va_end(arguments);
    const std::lock_guard lock(posting);
    log.push_back(objc::text_of(format) == "%@" ? objc::text_of(text) : "unexpected format");
}
}

}  // namespace tolvan::appkit
