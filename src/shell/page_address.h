#pragma once

#include <string_view>

namespace tolvan::shell {

inline constexpr char PAGE_SCHEME[] = "app";
// Every page and every file of a page lies under this address.
inline constexpr std::string_view PAGE_ROOT = "app://localhost/";

// The page script calls `webkit.messageHandlers.<this name>.postMessage(text)`, and is answered with one text.
inline constexpr char MESSAGE_HANDLER[] = "shell";

inline bool is_own_address(std::string_view url) { return url.starts_with(PAGE_ROOT); }

}  // namespace tolvan::shell
