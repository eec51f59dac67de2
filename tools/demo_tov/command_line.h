#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/command.h"

namespace tolvan::demo {

// An argument list, taken apart.
struct Call {
    Arguments values;
    // By name, with its dashes. A flag has the empty text.
    std::map<std::string, std::string> options;

    bool has(const std::string& name) const { return options.contains(name); }
    std::optional<std::string> option(const std::string& name) const;
    std::optional<std::int64_t> number(const std::string& name) const;
};

// A syntax is written like "read <id> [rest] --after= --json": the command's words, its required and optional values,
// the options that take a value, and the flags.
bool is_called(std::string_view syntax, const Arguments& arguments);

// Both end the run with a usage error for whatever does not fit.
Call parse_call(std::string_view syntax, const Arguments& arguments);
std::int64_t parse_number(const std::string& text);

}  // namespace tolvan::demo
