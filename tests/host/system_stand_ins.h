#pragma once

#include <string>
#include <vector>

#include "base/objc/foundation.h"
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

// Each line that went to the system's log, as "%@" and one text make it.
std::vector<std::string> logged_lines();

}  // namespace tolvan::appkit
