// ICU's character boundaries, the ones that the web view draws by.

#include <unicode/localpointer.h>
#include <unicode/ubrk.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <cstdint>

#include "platform/graphemes.h"

namespace tolvan {
namespace {

// Whether a character ends somewhere depends on what comes before and on the one code point after. That code point
// ends within this many bytes of the cut.
constexpr size_t LONGEST_SEQUENCE = 4;

}  // namespace

std::string_view cut_between_characters(std::string_view text, size_t most) {
    if (text.size() <= most) return text;
    const auto seen = text.substr(0, most + LONGEST_SEQUENCE);
    // ICU reads bytes that are not UTF-8 as `lossy_utf8` does: each sequence that breaks off is one U+FFFD.
    auto code_point = static_cast<std::int32_t>(most);
    U8_SET_CP_START(reinterpret_cast<const std::uint8_t*>(seen.data()), 0, code_point);

    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUTextPointer bytes(
        utext_openUTF8(nullptr, seen.data(), static_cast<std::int64_t>(seen.size()), &status));
    const icu::LocalUBreakIteratorPointer characters(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
    if (U_SUCCESS(status)) ubrk_setUText(characters.getAlias(), bytes.getAlias(), &status);
    // Without its rules ICU knows no characters, only code points.
    if (U_FAILURE(status)) return text.substr(0, code_point);
    const bool begins_one = ubrk_isBoundary(characters.getAlias(), code_point);
    return text.substr(0, begins_one ? code_point : ubrk_preceding(characters.getAlias(), code_point));
}

}  // namespace tolvan
