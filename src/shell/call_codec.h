#pragma once

#include <string>
#include <string_view>

#include "shell/page_call.h"

// The texts that pass between page_api.js and the shell.
namespace tolvan::shell {

// The page API with the key written into it. Only the top frame gets the script, so only it can know the key.
std::string page_script(std::string_view page_api, std::string_view key);

// A call that does not carry the key is refused. The caller supplies the resolver.
Result<PageCall> decode_call(std::string_view text, std::string_view key);

std::string encode_answer(const Answer& answer);

// The script that hands an event to a page's listeners.
std::string event_script(const std::string& event, const Json& payload);

}  // namespace tolvan::shell
