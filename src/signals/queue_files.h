#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/files.h"

// The signal queue on disk. Until the tool has taken a line, it is at every moment in the queue or in the file in
// delivery beside it. So being killed can get a signal delivered twice, but never loses one.
namespace tolvan {

Path pending_path();

// From any thread, also during a delivery.
void enqueue_line(const std::string& line);

// There is a queue, or a delivery that an earlier run did not finish.
bool has_queued_lines();

// Moves the queue into delivery, behind whatever an earlier run left there, and answers all those lines. One
// delivery at a time.
std::optional<std::vector<std::string>> begin_delivery();
// Puts these lines back in the queue. Only when they are there is the rest forgotten.
void end_delivery(const std::vector<std::string>& kept);

}  // namespace tolvan
