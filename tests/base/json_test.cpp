/*
 * Checks which texts parse_json accepts and the exact bytes json_text writes.
 */
#include "base/json.h"

#include <gtest/gtest.h>

namespace tolvan::test {
namespace {

using namespace std::string_literals;

std::string nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonText, OnlyOneWholeDocumentIsAccepted) {
    EXPECT_EQ(parse_json(" {\"a\": [1]}\n"), Json({{"a", {1}}}));
    // The s suffix keeps what follows the NUL, so a parser that stopped there would wrongly accept
    // the fourth text.
    for (const auto& text : {""s, "{"s, "{} {}"s, "{}\0x"s, "\"\xFF\""s, "1e999"s}) {
        EXPECT_FALSE(parse_json(text).has_value()) << text;
    }
}

TEST(JsonText, DepthIsLimitedOutsideStringsOnly) {
    // An escaped quote leaves the string open, so the 500 brackets behind it do not count; after
    // an escaped backslash the quote closes it and they do.
    const std::pair<std::string, bool> cases[] = {
        {nested(128), true},
        {nested(129), false},
        {nested(200'000), false},
        {R"(["\")" + nested(500) + R"("])", true},
        {R"(["\\",)" + nested(500) + "]", false},
        {R"([")" + std::string(500, ']') + R"(",)" + nested(500) + "]", false},
    };
    for (const auto& [text, accepted] : cases) EXPECT_EQ(parse_json(text).has_value(), accepted) << text.substr(0, 9);
}

TEST(JsonText, IsCompactSortedAndSurvivesBadBytes) {
    EXPECT_EQ(json_text({{"b", "\xFF"}, {"a", 1}}), "{\"a\":1,\"b\":\"\ufffd\"}");
}

}  // namespace
}  // namespace tolvan::test
