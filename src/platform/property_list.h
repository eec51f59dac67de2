#pragma once

#include <optional>
#include <string_view>

#include "base/json.h"

namespace tolvan {

// A property list in XML, as `plutil -convert xml1` writes one, read into JSON: a dictionary becomes an object, an
// array an array, a string, a date or data its text (data without its line breaks), an integer a number when it fits
// in 64 bits and a real its text. None when it is no such document, or nests deeper than 128 levels.
std::optional<Json> parse_property_list(std::string_view xml);

}  // namespace tolvan
