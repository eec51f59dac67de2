#pragma once

#include <vector>

#include "host/appkit/system_functions.h"

// What a test sees of the functions in system_functions.h.
namespace tolvan::appkit {

struct EventStream {
    StreamCallback callback;
    void* info;
    objc::Id paths;
    bool running = false;
};

EventStream& latest_stream();

void run_main_queue();

}  // namespace tolvan::appkit
