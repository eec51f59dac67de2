#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tolvan {

// Objects keep their keys sorted.
using Json = nlohmann::json;

// One whole document. Nesting deeper than 128 levels is refused, so that whatever is accepted can be copied and
// written again without running out of stack.
std::optional<Json> parse_json(std::string_view text);

// Compact. Bytes that are not UTF-8 become U+FFFD.
std::string json_text(const Json& value);

// JSON null when the value is no object or has no such member.
const Json& member(const Json& object, std::string_view key);
std::optional<std::string> text_member(const Json& object, std::string_view key);

}  // namespace tolvan
