#include "base/graphemes.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "base/grapheme_kinds.h"
#include "base/text.h"

namespace tolvan {
namespace {

using enum GraphemeKind;

// What the rules look back on.
struct Before {
    GraphemeKind kind = other;
    // An emoji and then only what extends it.
    bool in_emoji = false;
    // The joiner that came last followed such an emoji.
    bool joins_an_emoji = false;
    // Regional indicators in a row, up to here.
    size_t indicators = 0;
};

bool is_any(GraphemeKind kind, std::initializer_list<GraphemeKind> kinds) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

bool hangul_goes_on(const Before& before, GraphemeKind next) {
    if (before.kind == hangul_l) return is_any(next, {hangul_l, hangul_v, hangul_lv, hangul_lvt});
    if (is_any(before.kind, {hangul_lv, hangul_v})) return is_any(next, {hangul_v, hangul_t});
    return is_any(before.kind, {hangul_lvt, hangul_t}) && next == hangul_t;
}

struct Rule {
    bool (*applies)(const Before& before, GraphemeKind next);
    bool joins;
};

// The first rule that applies decides; where none does, a new character begins.
constexpr Rule RULES[] = {
    {[](const Before& before, GraphemeKind next) { return before.kind == carriage_return && next == line_feed; }, true},
    {[](const Before& before, GraphemeKind) { return is_any(before.kind, {carriage_return, line_feed, control}); },
     false},
    {[](const Before&, GraphemeKind next) { return is_any(next, {carriage_return, line_feed, control}); }, false},
    {hangul_goes_on, true},
    {[](const Before&, GraphemeKind next) { return is_any(next, {extending, joiner}); }, true},
    {[](const Before& before, GraphemeKind next) { return before.joins_an_emoji && next == pictographic; }, true},
    // Indicators pair off from the first of a row.
    {[](const Before& before, GraphemeKind next) { return next == regional_indicator && before.indicators % 2 == 1; },
     true},
};

bool joins(const Before& before, GraphemeKind next) {
    const auto* const rule = std::ranges::find_if(RULES, [&](const Rule& each) { return each.applies(before, next); });
    return rule != std::end(RULES) && rule->joins;
}

Before then(const Before& before, GraphemeKind next) {
    return {.kind = next,
            .in_emoji = next == pictographic || (next == extending && before.in_emoji),
            .joins_an_emoji = next == joiner && before.in_emoji,
            .indicators = next == regional_indicator ? before.indicators + 1 : 0};
}

}  // namespace

std::string_view cut_between_characters(std::string_view text, size_t most) {
    if (text.size() <= most) return text;
    size_t cut = 0;
    Before before;
    for (size_t at = 0; at <= most;) {
        const auto [code, length] = first_code_point(text.substr(at));
        const auto kind = grapheme_kind(code);
        if (!joins(before, kind)) cut = at;
        before = then(before, kind);
        at += length;
    }
    return text.substr(0, cut);
}

}  // namespace tolvan
