#pragma once

#include <string>

#include "base/result.h"

// The tool signs Claude in; we only carry the address to the browser and the code back. One sign-in at a time.
namespace tolvan {

// Ends the pending sign-in, starts another, and opens its page. Answers that page's address.
Result<std::string> claude_login_start_task();

// Hands the pending sign-in the code from that page, and waits up to two minutes for the outcome. Whatever that is,
// the sign-in is no longer pending, and cannot be cancelled, from the moment of the call.
Result<> claude_login_finish_task(const std::string& code);

// Ends the pending sign-in, if any, without waiting.
void kill_login_child();

}  // namespace tolvan
