#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/objc/runtime.h"

// Between our texts and Foundation's. The objects made here belong to the current pool.
namespace tolvan::objc {

// Nil when the text holds a NUL or is not UTF-8. Many methods raise an exception when they are given nil.
Id ns_string(std::string_view text);

// Never nil: a NUL is kept, and whatever is not UTF-8 becomes U+FFFD.
Id lossy_string(std::string_view text);

// An NSString's text, up to its first NUL. Empty for nil.
std::string text_of(Id string);

// An NSData's bytes. Empty for nil.
std::string bytes_of(Id data);

// An NSArray's objects. Empty for nil.
std::vector<Id> items_of(Id array);

}  // namespace tolvan::objc
