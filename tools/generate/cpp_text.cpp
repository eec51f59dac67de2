/*
 * Turns bytes into C++ literals and wraps definitions into a source file. The output is plain
 * ASCII, whatever the bytes are.
 */
#include "cpp_text.h"

namespace tolvan::generate {

std::string string_literal(std::string_view bytes) {
    std::string literal = "\"";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // A question mark is escaped too, as two in a row can begin a trigraph.
        if (byte >= ' ' && byte <= '~' && c != '"' && c != '\\' && c != '?') {
            literal += c;
            continue;
        }
        // Octal, because a hexadecimal escape would swallow a digit that follows it.
        literal += '\\';
        // Always three digits, the most an octal escape takes, so a following digit stays
        // separate. A newline, 10, becomes \012.
        for (const int shift : {6, 3, 0}) literal += static_cast<char>('0' + ((byte >> shift) & 7));
    }
    return literal + "\"";
}

std::string view_literal(std::string_view bytes) {
    // The length counts the raw bytes, not the escaped text.
    return "std::string_view(" + string_literal(bytes) + ", " + std::to_string(bytes.size()) + ")";
}

std::string source_file(std::string_view definitions) {
    return R"(// Made by tools/generate.
#include <array>

#include "main/generated.h"
#include "shell/embedded_assets.h"

namespace tolvan {

using namespace shell;

)" + std::string(definitions) +
           "\n}  // namespace tolvan\n";
}

}  // namespace tolvan::generate
