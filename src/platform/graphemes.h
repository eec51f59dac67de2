#pragma once

#include <string_view>

namespace tolvan {

// The longest start of the text that has at most that many bytes and ends between two characters as the system sees
// them: an accent stays with its letter, a flag with its other half, a family of emoji whole, a sign that goes before
// a number with the number. Bytes that are not UTF-8 count as characters of their own. Only the bytes up to the cut,
// and a few beyond it, are read, however long the text.
std::string_view cut_between_characters(std::string_view text, size_t most);

}  // namespace tolvan
