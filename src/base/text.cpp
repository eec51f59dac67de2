/*
 * Checks, repairs and cuts up UTF-8 text. A single step that measures the sequence at the front of
 * some bytes serves validation, replacement and code points, so that they agree on where an
 * invalid sequence ends. Trimming and splitting only compare bytes, and return views into the
 * caller's text, which must outlive them.
 */
#include "base/text.h"

#include <algorithm>
#include <array>

namespace tolvan {
namespace {

constexpr auto WHITE_SPACE = std::to_array<std::string_view>(
    {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\xc2\x85", "\u00a0", "\u1680",
     "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",   "\u2007", "\u2008",
     "\u2009", "\u200a", "\u2028", "\u2029", "\u202f", "\u205f", "\u3000"});

struct Sequence {
    size_t length;
    bool valid;
};

// An invalid sequence is as long as its bytes could still have begun a character.
Sequence first_sequence(std::string_view bytes) {
    // There must be at least one byte.
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) return {1, true};
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin overlong forms, and
    // leads above 0xF4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return {1, false};

    const size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The second byte's range rules out overlong forms, surrogates and anything past U+10FFFF.
    int lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    int highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    for (size_t i = 1; i < length; ++i) {
        // The bytes E2 82 alone end here with length 2. E2 41 ends below with length 1, so that
        // the "A" is read again as a character of its own.
        if (i == bytes.size()) return {i, false};
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < lowest || byte > highest) return {i, false};
        // Only the second byte has a narrower range; later ones may be any continuation byte.
        lowest = 0x80;
        highest = 0xBF;
    }
    return {length, true};
}

size_t valid_length(std::string_view bytes) {
    size_t length = 0;
    while (length < bytes.size()) {
        const auto next = first_sequence(bytes.substr(length));
        if (!next.valid) break;
        length += next.length;
    }
    return length;
}

// The length of the white-space character that `is_there` finds, or 0.
size_t white_space_length(auto is_there) {
    // Each entry begins with a lead byte, so in valid UTF-8 a match at the end of a text is a
    // whole character too.
    const auto found = std::ranges::find_if(WHITE_SPACE, is_there);
    return found == WHITE_SPACE.end() ? 0 : found->size();
}

}  // namespace

bool is_utf8(std::string_view bytes) { return valid_length(bytes) == bytes.size(); }

std::string lossy_utf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (true) {
        const size_t valid = valid_length(bytes);
        text += bytes.substr(0, valid);
        bytes.remove_prefix(valid);
        if (bytes.empty()) return text;
        text += "\ufffd";
        // The bytes are not empty and begin with an invalid sequence here, so at least one goes
        // and the loop ends. "a", FF, "b" becomes "a", U+FFFD, "b".
        bytes.remove_prefix(first_sequence(bytes).length);
    }
}

std::string_view trimmed(std::string_view text) {
    const auto at_start = [&](std::string_view space) { return text.starts_with(space); };
    const auto at_end = [&](std::string_view space) { return text.ends_with(space); };
    while (const size_t length = white_space_length(at_start)) text.remove_prefix(length);
    while (const size_t length = white_space_length(at_end)) text.remove_suffix(length);
    return text;
}

// A text of slashes alone, such as "/", becomes empty.
std::string_view without_trailing_slashes(std::string_view text) {
    while (text.ends_with('/')) text.remove_suffix(1);
    return text;
}

CodePoint first_code_point(std::string_view bytes) {
    const auto [length, valid] = first_sequence(bytes);
    if (!valid) return {U'\ufffd', length};
    // The bits of the lead byte that belong to the code, by length. For E2 82 AC, 0xE2 & 0x0F is
    // 2, the next byte makes it 0x82, and the last 0x20AC.
    constexpr std::array<unsigned char, 5> LEAD_BITS{0, 0x7F, 0x1F, 0x0F, 0x07};
    auto code = static_cast<char32_t>(static_cast<unsigned char>(bytes[0]) & LEAD_BITS.at(length));
    for (size_t i = 1; i < length; ++i) code = (code << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
    return {code, length};
}

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        const auto line = text.substr(0, end);
        // In "a\r\nb" the first line is cut to "a\r" and then to "a". A "\r" with no "\n" after it
        // stays in its line.
        lines.push_back(line.ends_with('\r') ? line.substr(0, end - 1) : line);
        text.remove_prefix(end + 1);
    }
    // What follows the last "\n" is a line only if it has text, so "a\n" gives one line and "\n\n"
    // two empty ones.
    if (!text.empty()) lines.push_back(text);
    return lines;
}

}  // namespace tolvan
