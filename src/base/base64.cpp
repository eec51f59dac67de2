/*
 * Encodes bytes as base64 text in groups of three, and wraps that text into a data URL with the
 * media type put in as given.
 */
#include "base/base64.h"

#include <cstdint>

namespace tolvan {

std::string base64(std::string_view bytes) {
    constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const auto group = bytes.substr(start, 3);
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < group.size(); ++i) bits |= static_cast<unsigned char>(group[i]) << (16 - 8 * i);
        // A group of n bytes yields n + 1 digits and then padding: the single byte "M" (77) gives
        // digits 19 and 16, so "TQ==".
        for (std::size_t i = 0; i < 4; ++i) text += i <= group.size() ? DIGITS[(bits >> (18 - 6 * i)) & 63] : '=';
    }
    return text;
}

std::string data_url(std::string_view media_type, std::string_view bytes) {
    return "data:" + std::string(media_type) + ";base64," + base64(bytes);
}

}  // namespace tolvan
