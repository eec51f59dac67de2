/*
 * Declares by hand the system functions and types that the host calls, in place of the system's
 * headers. C linkage binds the names to the system's symbols despite the namespace, so every
 * signature must match the real one: the compiler cannot check it.
 */
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/objc/runtime.h"

// The few plain C functions that this host needs, of libdispatch, of FSEvents and of Foundation.
namespace tolvan::appkit {

// Never defined, since both are handled only by pointer.
struct Queue;
struct EventStream;

using QueueWork = void (*)(void* context);
using StreamCallback = void (*)(const EventStream* stream, void* info, std::size_t count, void* paths,
                                const std::uint32_t* flags, const std::uint64_t* ids);

// Must match FSEventStreamContext field for field. With `retain` and `release` null the stream
// does not manage `info`, whose owner must keep it alive.
struct StreamContext {
    long version = 0;
    void* info = nullptr;
    const void* (*retain)(const void*) = nullptr;
    void (*release)(const void*) = nullptr;
    objc::Id (*copy_description)(const void*) = nullptr;
};

extern "C" {
extern Queue _dispatch_main_q;  // NOLINT(bugprone-reserved-identifier)
Queue* dispatch_queue_create(const char* label, void* attributes);
void dispatch_release(Queue* queue);
void dispatch_async_f(Queue* queue, void* context, QueueWork work);
// Returns only after the work has run, unlike the async form.
void dispatch_sync_f(Queue* queue, void* context, QueueWork work);

EventStream* FSEventStreamCreate(const void* allocator, StreamCallback callback, StreamContext* context, objc::Id paths,
                                 std::uint64_t since, double latency, std::uint32_t flags);
void FSEventStreamSetDispatchQueue(EventStream* stream, Queue* queue);
// Zero means that the stream did not start.
unsigned char FSEventStreamStart(EventStream* stream);
void FSEventStreamStop(EventStream* stream);
void FSEventStreamInvalidate(EventStream* stream);
void FSEventStreamRelease(EventStream* stream);

// To the system's log.
void NSLog(objc::Id format, ...);  // NOLINT(cert-dcl50-cpp)
}

}  // namespace tolvan::appkit
