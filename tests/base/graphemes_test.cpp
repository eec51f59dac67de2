#include "base/graphemes.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvan::test {
namespace {

using namespace std::string_literals;

// Each cut is one byte short of the whole text: what is left must be whole characters.
TEST(Graphemes, ACutKeepsWholeCharacters) {
    const struct {
        std::string text;
        std::string_view kept;
    } cases[] = {
        {"abc", "ab"},
        {"aé", "a"},
        {"a🦊", "a"},
        {"ae\u0301", "a"},               // a combining accent
        {"ae\u0301\u0323", "a"},         // two of them
        {"aक\u093f", "a"},               // a vowel sign that is drawn before its letter
        {"a👍\U0001F3FD", "a"},          // a skin tone
        {"a❤\ufe0f", "a"},               // a variation selector
        {"a1\ufe0f\u20e3", "a"},         // a keycap
        {"a👨\u200d👩\u200d👧", "a"},    // a family, whose cut would fall after a joiner
        {"a👩\U0001F3FD\u200d💻", "a"},  // a skin tone inside a sequence
        {"a🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", "a"},  // a flag made of tags
        {"🇸🇪🇳🇴", "🇸🇪"},                // the cut would leave a lone indicator
        {"🇸🇪🇳🇴🇫", "🇸🇪🇳🇴"},             // an odd one out at the end
        {"a\u1100\u1161\u11a8", "a"},  // Hangul written as letters
        {"a\uac00\u11a8", "a"},        // a syllable and a trailing consonant
        {"\uac00\uac00", "\uac00"},    // two syllables are two characters
        {"a\r\n", "a"},
        {"a\u200db", "a\u200d"},  // a joiner between letters joins nothing to it
        {"\t\u0301", "\t"},       // no mark belongs to a control
        {"😀😀", "😀"},
        {"a\xFF\xFE", "a\xFF"},      // bytes that are not UTF-8 stand alone
        {"a\xE2\x82\xCC\x81", "a"},  // and take a mark as U+FFFD would
    };
    for (const auto& [text, kept] : cases) {
        EXPECT_EQ(cut_between_characters(text, text.size() - 1), kept) << text;
    }
}

TEST(Graphemes, ACutFallsAtTheLastEndWithinItsLength) {
    const struct {
        std::string_view text;
        size_t most;
        std::string_view cut;
    } cases[] = {
        {"abc", 3, "abc"},  {"abc", 0, ""},  {"a🦊", 5, "a🦊"}, {"🦊", 3, ""}, {"ae\u0301x", 4, "ae\u0301"},
        {"🇸🇪🇳🇴", 15, "🇸🇪"}, {"🇸🇪🇳🇴", 7, ""},
    };
    for (const auto& [text, most, cut] : cases) EXPECT_EQ(cut_between_characters(text, most), cut) << text << most;
}

}  // namespace
}  // namespace tolvan::test
