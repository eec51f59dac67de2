#pragma once

#include "host/appkit/objects.h"

namespace tolvan::appkit {

// A hidden, empty NSWindow that looks and behaves as defined.
Strong make_native_window(const shell::WindowDefinition& definition);

bool is_full_screen(Id window);

}  // namespace tolvan::appkit
