#pragma once

// What a code point does in a character as a person sees it: only what decides where one such character ends.
namespace tolvan {

enum class GraphemeKind {
    other,
    carriage_return,
    line_feed,
    control,
    // Marks, variation selectors, skin tones: part of the character before.
    extending,
    // U+200D, which joins two emoji into one.
    joiner,
    // Two of them make a flag.
    regional_indicator,
    pictographic,
    // The Korean alphabet's leading consonants, vowels and trailing consonants, and its syllables without and with a
    // trailing consonant.
    hangul_l,
    hangul_v,
    hangul_t,
    hangul_lv,
    hangul_lvt,
};

GraphemeKind grapheme_kind(char32_t code);

}  // namespace tolvan
