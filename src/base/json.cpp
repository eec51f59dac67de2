/*
 * Guards the JSON library: text is scanned for NULs and deep nesting before the parser sees it,
 * and lookups answer null or nothing where a member is absent.
 */
#include "base/json.h"

namespace tolvan {
namespace {

constexpr int MAX_DEPTH = 128;

bool nests_too_deep(std::string_view text) {
    int depth = 0;
    bool in_string = false;
    for (size_t i = 0; i < text.size() && depth <= MAX_DEPTH; ++i) {
        const char c = text[i];
        if (c == '"') in_string = !in_string;
        // Skips the escaped character, so that in "a\"[" the inner quote does not end the string
        // and the bracket is not counted.
        if (in_string && c == '\\') ++i;
        if (!in_string && (c == '[' || c == '{')) ++depth;
        if (!in_string && (c == ']' || c == '}')) --depth;
    }
    return depth > MAX_DEPTH;
}

}  // namespace

std::optional<Json> parse_json(std::string_view text) {
    // The parser would take a NUL for the end of the text, and accept whatever follows it.
    if (text.contains('\0') || nests_too_deep(text)) return std::nullopt;
    // The last argument makes bad input a discarded value instead of an exception.
    auto value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return std::make_optional(std::move(value));
}

std::string json_text(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

const Json& member(const Json& object, std::string_view key) {
    // Static, because a reference to it is returned; the reference to a member that was found
    // lasts only as long as the object does.
    static const Json absent;
    const auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

std::optional<std::string> text_member(const Json& object, std::string_view key) {
    const auto& value = member(object, key);
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

}  // namespace tolvan
