/*
 * Reads a property list in one pass from front to back, without building a tree of tags first.
 * `document` checks the outer plist element and hands its content to `value`, which chooses by the
 * tag's name: containers go to `dictionary` or `array`, which call `value` again one level deeper,
 * and other elements have their text read and unescaped. The methods share `rest_`, the text still
 * unread, and move its start forward. An empty optional passes up through the callers, so one bad
 * element fails the whole document.
 */
#include "platform/property_list.h"

#include <charconv>
#include <cstdint>

#include "base/text.h"

namespace tolvan {
namespace {

// The outermost value has depth 0, so 128 nested values are read and one more fails. This bounds
// the recursion, whatever the input.
constexpr int DEEPEST = 128;

struct Tag {
    // A view into the text that is being read, valid only as long as that text.
    std::string_view name;
    bool closing = false;
    bool empty = false;
};

// The caller has ruled out surrogates and numbers above 0x10FFFF. For example 0xE9 takes two
// bytes: 0xC0 | 3 is 0xC3, and 0x80 | 0x29 is 0xA9.
std::string utf8_of(std::uint32_t code) {
    const auto byte = [](std::uint32_t bits) { return static_cast<char>(bits); };
    if (code < 0x80) return {byte(code)};
    if (code < 0x800) return {byte(0xC0 | code >> 6), byte(0x80 | (code & 0x3F))};
    if (code < 0x10000) return {byte(0xE0 | code >> 12), byte(0x80 | (code >> 6 & 0x3F)), byte(0x80 | (code & 0x3F))};
    return {byte(0xF0 | code >> 18), byte(0x80 | (code >> 12 & 0x3F)), byte(0x80 | (code >> 6 & 0x3F)),
            byte(0x80 | (code & 0x3F))};
}

// The five named entities and the numbered ones; a number that is no character ends the reading.
std::optional<std::string> unescaped(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const auto amp = text.find('&');
        plain += text.substr(0, amp);
        if (amp == std::string_view::npos) break;
        text.remove_prefix(amp + 1);
        const auto semicolon = text.find(';');
        if (semicolon == std::string_view::npos) return std::nullopt;
        const auto name = text.substr(0, semicolon);
        text.remove_prefix(semicolon + 1);
        constexpr std::pair<std::string_view, char> NAMED[] = {
            {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
        if (const auto* found = std::ranges::find(NAMED, name, &std::pair<std::string_view, char>::first);
            found != std::end(NAMED)) {
            // What an entity stands for is not read again, so "&amp;lt;" becomes the text "&lt;"
            // and not "<".
            plain += found->second;
            continue;
        }
        if (!name.starts_with('#')) return std::nullopt;
        const bool hexadecimal = name.starts_with("#x");
        const auto digits = name.substr(hexadecimal ? 2 : 1);
        std::uint32_t code = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), code, hexadecimal ? 16 : 10);
        // The digits must be used up: "#x41" gives 65, while "#12z", a bare "#" and a number too
        // big for 32 bits all fail.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
        plain += utf8_of(code);
    }
    return plain;
}

class Reader {
  public:
    explicit Reader(std::string_view xml) : rest_(xml) {}

    std::optional<Json> document() {
        skip_prolog();
        const auto plist = tag();
        if (!plist || plist->name != "plist" || plist->closing || plist->empty) return std::nullopt;
        auto value = this->value(0);
        const auto end = tag();
        if (!value || !end || end->name != "plist" || !end->closing) return std::nullopt;
        skip_space_and_comments();
        // A comment that never ends is still in `rest_`, so it fails here just as trailing text
        // does.
        if (!rest_.empty()) return std::nullopt;
        return value;
    }

  private:
    void skip_space() {
        const auto start = rest_.find_first_not_of(" \t\r\n");
        rest_.remove_prefix(start == std::string_view::npos ? rest_.size() : start);
    }

    // False when a comment never ends.
    bool skip_space_and_comments() {
        for (skip_space(); rest_.starts_with("<!--"); skip_space()) {
            // The search starts behind the opening "<!--", so that its own dashes cannot serve as
            // the end in "<!-->".
            const auto end = rest_.find("-->", 4);
            if (end == std::string_view::npos) return false;
            rest_.remove_prefix(end + 3);
        }
        return true;
    }

    void skip_prolog() {
        while (skip_space_and_comments() && (rest_.starts_with("<?") || rest_.starts_with("<!DOCTYPE"))) {
            const auto end = rest_.find('>');
            // A declaration that never ends takes all the rest with it, and `document` then fails
            // for want of a tag.
            rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        }
    }

    // The next tag, with its attributes passed over.
    std::optional<Tag> tag() {
        if (!skip_space_and_comments() || !rest_.starts_with('<')) return std::nullopt;
        const auto end = rest_.find('>');
        if (end == std::string_view::npos) return std::nullopt;
        auto inside = rest_.substr(1, end - 1);
        rest_.remove_prefix(end + 1);
        Tag found;
        found.closing = inside.starts_with('/');
        if (found.closing) inside.remove_prefix(1);
        found.empty = inside.ends_with('/');
        if (found.empty) inside.remove_suffix(1);
        found.name = inside.substr(0, inside.find_first_of(" \t\r\n"));
        // A tag such as "</a/>", closing and empty at once, is refused.
        if (found.name.empty() || (found.closing && found.empty)) return std::nullopt;
        return found;
    }

    // What lies up to the closing tag of that name.
    std::optional<std::string> text_until(std::string_view name) {
        // The text stops at the first "<", so an element inside it fails: its tag is not the
        // closing one.
        const auto end = rest_.find('<');
        if (end == std::string_view::npos) return std::nullopt;
        auto text = unescaped(rest_.substr(0, end));
        rest_.remove_prefix(end);
        const auto closing = tag();
        if (!text || !closing || !closing->closing || closing->name != name) return std::nullopt;
        return text;
    }

    std::optional<Json> value(int depth) {
        if (depth >= DEEPEST) return std::nullopt;
        const auto opening = tag();
        if (!opening || opening->closing) return std::nullopt;
        const auto name = opening->name;
        if (name == "true" || name == "false") {
            // Both "<true/>" and "<true></true>" are accepted.
            if (!opening->empty && !ends(name)) return std::nullopt;
            return Json(name == "true");
        }
        if (name == "dict") return opening->empty ? Json::object() : dictionary(depth);
        if (name == "array") return opening->empty ? Json::array() : array(depth);
        if (name != "string" && name != "data" && name != "date" && name != "integer" && name != "real") {
            return std::nullopt;
        }
        auto text = opening->empty ? std::optional<std::string>("") : text_until(name);
        if (!text) return std::nullopt;
        // Only the white space goes; the base64 stays encoded.
        if (name == "data") std::erase_if(*text, [](char each) { return std::string_view(" \t\r\n").contains(each); });
        if (name == "integer") return number(*text);
        return Json(std::move(*text));
    }

    static Json number(const std::string& text) {
        const auto trimmed = tolvan::trimmed(text);
        std::int64_t whole = 0;
        const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), whole);
        // Text that is not wholly a number, or overflows 64 bits, stays a string: "12" gives 12,
        // "12x" gives "12x".
        if (error == std::errc() && end == trimmed.data() + trimmed.size()) return whole;
        return text;
    }

    bool ends(std::string_view name) {
        const auto closing = tag();
        return closing && closing->closing && closing->name == name;
    }

    // Whether the next tag closes `name`; taken only when it does.
    bool at_end_of(std::string_view name) {
        // `ends` takes a tag even when it is the wrong one, so the place is put back for the item
        // that starts there.
        const auto before = rest_;
        if (ends(name)) return true;
        rest_ = before;
        return false;
    }

    std::optional<Json> dictionary(int depth) {
        auto object = Json::object();
        // At the end of the input this stays false, but reading the next key then fails, so the
        // loop cannot run on.
        while (!at_end_of("dict")) {
            const auto key_tag = tag();
            if (!key_tag || key_tag->name != "key" || key_tag->closing) return std::nullopt;
            auto key = key_tag->empty ? std::optional<std::string>("") : text_until("key");
            if (!key) return std::nullopt;
            auto item = value(depth + 1);
            if (!item) return std::nullopt;
            // When a key comes twice, the later value replaces the earlier one.
            object[*key] = std::move(*item);
        }
        return object;
    }

    std::optional<Json> array(int depth) {
        auto items = Json::array();
        while (!at_end_of("array")) {
            auto item = value(depth + 1);
            if (!item) return std::nullopt;
            items.push_back(std::move(*item));
        }
        return items;
    }

    std::string_view rest_;
};

}  // namespace

std::optional<Json> parse_property_list(std::string_view xml) { return Reader(xml).document(); }

}  // namespace tolvan
