#pragma once

#include <string>
#include <string_view>

// Cuts on which every system's boundaries agree, for the tests of each.
namespace tolvan::test {

struct Cut {
    std::string text;
    size_t most;
    std::string_view kept;
};

// Most of them one byte short of the whole text: what is left must be whole characters.
inline Cut short_by_one(std::string text, std::string_view kept) {
    const auto most = text.size() - 1;
    return {std::move(text), most, kept};
}

inline const Cut CUTS[] = {
    short_by_one("abc", "ab"),
    short_by_one("aé", "a"),
    short_by_one("a🦊", "a"),
    short_by_one("ae\u0301", "a"),               // a combining accent
    short_by_one("ae\u0301\u0323", "a"),         // two of them
    short_by_one("aक\u093f", "a"),               // a vowel sign that is drawn before its letter
    short_by_one("a👍\U0001F3FD", "a"),          // a skin tone
    short_by_one("a❤\ufe0f", "a"),               // a variation selector
    short_by_one("a1\ufe0f\u20e3", "a"),         // a keycap
    short_by_one("a👨\u200d👩\u200d👧", "a"),    // a family, whose cut would fall after a joiner
    short_by_one("a👩\U0001F3FD\u200d💻", "a"),  // a skin tone inside a sequence
    short_by_one("a🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", "a"),  // a flag made of tags
    short_by_one("🇸🇪🇳🇴", "🇸🇪"),                // the cut would leave a lone indicator
    short_by_one("🇸🇪🇳🇴🇫", "🇸🇪🇳🇴"),             // an odd one out at the end
    short_by_one("a\u1100\u1161\u11a8", "a"),  // Hangul written as letters
    short_by_one("a\uac00\u11a8", "a"),        // a syllable and a trailing consonant
    short_by_one("\uac00\uac00", "\uac00"),    // two syllables are two characters
    short_by_one("a\r\n", "a"),
    short_by_one("a\u200db", "a\u200d"),  // a joiner between letters joins nothing to it
    short_by_one("\t\u0301", "\t"),       // no mark belongs to a control
    short_by_one("😀😀", "😀"),
    // Signs that stand in front of a number belong to it.
    short_by_one("a\u06001", "a"),
    short_by_one("a\u06dd1", "a"),
    short_by_one("a\u070f1", "a"),
    short_by_one("a\U000110BD1", "a"),
    // A format control takes no mark.
    {"a\u00ad\u0301", 4, "a\u00ad"},
    {"a\u200e\u0301", 5, "a\u200e"},
    {"a\u202a\u0301", 5, "a\u202a"},
    {"a\u2060\u0301", 5, "a\u2060"},
    {"a\ufeff\u0301", 5, "a\ufeff"},
    // Vowel signs of Myanmar, Tai Tham and Ahom that begin a character of their own.
    {"a\u102c", 2, "a"},
    {"a\uaa7b", 2, "a"},
    {"a\u1a61", 2, "a"},
    {"a\U00011720", 2, "a"},
    // Bytes that are not UTF-8 stand alone, and take a mark as U+FFFD would.
    short_by_one("a\xFF\xFE", "a\xFF"),
    short_by_one("a\xE2\x82\xCC\x81", "a"),
    {"a\xE2\x82\xCC\x81", 2, "a"},
    short_by_one("a\xED\xA0\x80", "a\xED\xA0"),
    // Anywhere up to the whole text.
    {"abc", 3, "abc"},
    {"abc", 0, ""},
    {"a🦊", 5, "a🦊"},
    {"a🦊", 3, "a"},
    {"🦊", 3, ""},
    {"ae\u0301x", 4, "ae\u0301"},
    {"🇸🇪🇳🇴", 15, "🇸🇪"},
    {"🇸🇪🇳🇴", 7, ""},
};

}  // namespace tolvan::test
