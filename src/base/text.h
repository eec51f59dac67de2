#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolvan {

bool is_utf8(std::string_view bytes);

// Each invalid sequence becomes U+FFFD.
std::string lossy_utf8(std::string_view bytes);

// Without Unicode white space at either end.
std::string_view trimmed(std::string_view text);

// Without any of the "/" that it ends in.
std::string_view without_trailing_slashes(std::string_view text);

struct CodePoint {
    char32_t code;
    size_t length;
};

// Of text that is not empty. An invalid sequence is U+FFFD, as long as `lossy_utf8` takes it to be.
CodePoint first_code_point(std::string_view bytes);

// Lines end at "\n" or "\r\n". A last line needs no ending, and nothing follows a final one.
std::vector<std::string_view> split_lines(std::string_view text);

}  // namespace tolvan
