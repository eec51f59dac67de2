#pragma once

#include <string>

namespace tolvan {

// Tells the relay about a step, in the background, once and without asking how it went. Nothing is sent when
// telemetry is off, once this computer is signed in, or before the install id is settled.
void track_app_event(const std::string& step);

}  // namespace tolvan
