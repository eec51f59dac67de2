#include "base/text.h"

#include <gtest/gtest.h>

namespace tolvan::test {
namespace {

TEST(Text, EachInvalidSequenceBecomesOneReplacement) {
    // "?" stands for U+FFFD.
    const std::pair<std::string, std::string> cases[] = {
        {"aå€🦊\xF4\x8F\xBF\xBF", "aå€🦊\xF4\x8F\xBF\xBF"},
        {"\x80x\xFF", "?x?"},
        {"\xE2\x82x", "?x"},           // cut short
        {"x\xF0\x9F\xA6", "x?"},       // cut short by the end
        {"\xC0\xAF", "??"},            // overlong
        {"\xE0\x9F\xBF", "???"},       // overlong
        {"\xF0\x8F\xBF\xBF", "????"},  // overlong
        {"\xED\xA0\x80", "???"},       // a surrogate
        {"\xF4\x90\x80\x80", "????"},  // past the last character
    };
    for (auto [bytes, text] : cases) {
        EXPECT_EQ(is_utf8(bytes), bytes == text) << text;
        while (text.contains('?')) text.replace(text.find('?'), 1, "\ufffd");
        EXPECT_EQ(lossy_utf8(bytes), text);
    }
}

TEST(Text, TrimmingKnowsUnicodeWhiteSpace) {
    const std::pair<std::string, std::string> cases[] = {
        {" \t\r\n\v\f", ""},
        {"\u00a0\u3000a b\xc2\x85\u2028 ", "a b"},
        {"\u200ba\ufeff", "\u200ba\ufeff"},  // invisible, but not white space
        {"Åà", "Åà"},                        // they end in the same bytes as two kinds of space
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(trimmed(text), expected);
}

TEST(Text, LinesEndAtEitherEnding) {
    const std::pair<std::string, std::vector<std::string_view>> cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a\r\n\nb", {"a", "", "b"}},
        {"a\rb\r\r\nc\r", {"a\rb\r", "c\r"}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(split_lines(text), lines);
}

}  // namespace
}  // namespace tolvan::test
