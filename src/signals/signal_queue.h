#pragma once

#include <optional>
#include <string>

#include "base/command.h"
#include "base/json.h"
#include "base/result.h"

// Short reports of failures that only the application sees. They wait in a file until the tool takes them over.
namespace tolvan {

// Installing the tool records signals, so the queue cannot import its way there and is handed it.
struct ToolAccess {
    // Never downloads.
    std::optional<Path> (*find)() = nullptr;
    Result<Command> (*command)(const Arguments&) = nullptr;
};

// Once, before anything is recorded or flushed.
void deliver_signals_through(ToolAccess tool);

// Queues a signal and starts a flush, once a run for each type and data. From any thread.
void record_signal(const std::string& type, Json data);

// Offers each queued signal to the tool, if there is one. Returns at once while another flush is under way.
void flush_signals();
// The same, in the background.
void signal_flush_thread();

}  // namespace tolvan
