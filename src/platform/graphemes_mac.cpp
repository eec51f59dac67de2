// CoreFoundation's composed characters, which NSString answers for. Its indices count UTF-16 units.

#include <vector>

#include "base/objc/foundation.h"
#include "base/objc/ownership.h"
#include "base/text.h"
#include "platform/graphemes.h"

namespace tolvan {
namespace {

// Whether a character ends somewhere depends on what comes before and on the one code point after. That code point
// ends within this many bytes of the cut.
constexpr size_t LONGEST_SEQUENCE = 4;

// NSRange.
struct Range {
    objc::UInteger location;
    objc::UInteger length;
};

}  // namespace

std::string_view cut_between_characters(std::string_view text, size_t most) {
    if (text.size() <= most) return text;
    const auto seen = text.substr(0, most + LONGEST_SEQUENCE);
    // Where each UTF-16 unit of the string comes from. The string is made as `lossy_string` makes it, an invalid
    // sequence one U+FFFD.
    std::vector<size_t> starts;
    objc::UInteger holding_the_cut = 0;
    for (size_t at = 0; at < seen.size();) {
        const auto [code, length] = first_code_point(seen.substr(at));
        if (at <= most) holding_the_cut = starts.size();
        starts.insert(starts.end(), code > 0xFFFF ? 2 : 1, at);
        at += length;
    }

    using namespace objc;
    const AutoreleasePool pool;
    const Id string = lossy_string(seen);
    const auto character = send<"rangeOfComposedCharacterSequenceAtIndex:", Range>(string, holding_the_cut);
    return text.substr(0, starts.at(character.location));
}

}  // namespace tolvan
