/*
 * Sorts a command's arguments into values and options, by a short text that describes its syntax.
 * `is_called` compares the leading words to find the command, and `parse_call` then reads what
 * follows them. The second counts on the first: it skips as many arguments as there are words
 * without a look at them. Whatever the syntax doesn't allow ends in `refuse_usage`, which doesn't
 * return.
 */
#include "demo_tov/command_line.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "demo_tov/refuse.h"

namespace tolvan::demo {
namespace {

struct Syntax {
    Arguments words;
    std::size_t fewest_values = 0;
    std::size_t most_values = 0;
    std::map<std::string, bool> takes_value;
};

// From "open [current] --named= --json" come the word "open", no required value and at most one,
// `--named` with a value and `--json` without.
Syntax read_syntax(std::string_view text) {
    Syntax syntax;
    std::istringstream pieces{std::string(text)};
    for (std::string piece; pieces >> piece;) {
        if (piece.starts_with('<')) {
            // A required value raises the least to the new most, so required ones must stand
            // before optional ones: "[a] <b>" would require two.
            syntax.fewest_values = ++syntax.most_values;
        } else if (piece.starts_with('[')) {
            ++syntax.most_values;
        } else if (piece.starts_with("--") && !syntax.words.empty()) {
            // An option at the very start is a word, so that a command can be named like
            // "--version".
            syntax.takes_value[piece.substr(0, piece.find('='))] = piece.ends_with('=');
        } else {
            syntax.words.push_back(piece);
        }
    }
    return syntax;
}

// A single dash is a plain value. "-5" and the guard "--" itself do look like options.
bool looks_like_option(const std::string& argument) { return argument.size() > 1 && argument.starts_with('-'); }

[[noreturn]] void unexpected(const std::string& argument) {
    refuse_usage("unexpected argument '" + argument + "' found");
}

// Leaves `at` on the last argument that the option used.
void take_option(const Syntax& syntax, const Arguments& arguments, std::size_t& at, Call& call) {
    const auto& argument = arguments[at];
    const auto equals = argument.find('=');
    const auto name = argument.substr(0, equals);
    const auto known = syntax.takes_value.find(name);
    // An option given twice is refused as well.
    if (known == syntax.takes_value.end() || call.has(name)) unexpected(argument);

    // Creates the entry at once, so that a flag is present too, with an empty value.
    auto& value = call.options[name];
    if (equals != std::string::npos) {
        if (!known->second) unexpected(argument);
        value = argument.substr(equals + 1);
    } else if (known->second) {
        ++at;
        // The end is checked before the argument is read. A value with a dash must be joined on:
        // "--named=-5%" passes and "--named -5%" doesn't.
        if (at == arguments.size() || looks_like_option(arguments[at])) refuse_usage(name + " needs a value");
        value = arguments[at];
    }
}

}  // namespace

std::optional<std::string> Call::option(const std::string& name) const {
    return has(name) ? std::optional(options.at(name)) : std::nullopt;
}

std::optional<std::int64_t> Call::number(const std::string& name) const {
    return has(name) ? std::optional(parse_number(options.at(name))) : std::nullopt;
}

bool is_called(std::string_view syntax, const Arguments& arguments) {
    const auto words = read_syntax(syntax).words;
    // All words must be matched, so "demo" alone doesn't call "demo state". More arguments may
    // follow, and so a syntax whose words begin another's fits both.
    return std::ranges::mismatch(words, arguments).in1 == words.end();
}

Call parse_call(std::string_view syntax_text, const Arguments& arguments) {
    const auto syntax = read_syntax(syntax_text);
    Call call;
    bool options_ended = false;
    for (auto at = syntax.words.size(); at < arguments.size(); ++at) {
        const auto& argument = arguments[at];
        // After the guard everything is a value, even a second "--".
        if (options_ended || !looks_like_option(argument)) {
            if (call.values.size() == syntax.most_values) unexpected(argument);
            call.values.push_back(argument);
        } else if (argument == "--") {
            options_ended = true;
        } else {
            // May move `at` on by one, over a value that stood apart.
            take_option(syntax, arguments, at, call);
        }
    }
    if (call.values.size() < syntax.fewest_values) refuse_usage("a required argument is missing");
    return call;
}

std::int64_t parse_number(const std::string& text) {
    std::int64_t number = 0;
    const auto* const end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, number);
    // Reading stops at the first character that doesn't fit, so "12x" ends early and is refused.
    // So are an empty text, "+5", "-1" and a number too large for 64 bits.
    if (read.ec != std::errc() || read.ptr != end || number < 0) refuse_usage("'" + text + "' is not a whole number");
    return number;
}

}  // namespace tolvan::demo
