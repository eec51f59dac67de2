#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/command.h"
#include "shell/app.h"

namespace tolvan {

// Takes a page call's arguments out one key after the other, each as the type asked for. Nothing is converted from
// another type. What it gives after a problem is a blank that must not be used.
class ArgumentReader {
  public:
    ArgumentReader(shell::App& app, const shell::PageCall& call, std::vector<std::string> keys);

    template <class T>
    T next();

    // About the first argument that was missing or of another type.
    const std::optional<std::string>& problem() const { return problem_; }

  private:
    template <class T>
    T required(std::string_view expected, bool (*fits)(const Json&));

    shell::App& app_;
    const shell::PageCall& call_;
    std::vector<std::string> keys_;
    size_t taken_ = 0;
    std::optional<std::string> problem_;
};

// Comes from the shell, not from the page, and uses up no key.
template <>
std::reference_wrapper<shell::App> ArgumentReader::next();
// Any value; null when it is missing.
template <>
Json ArgumentReader::next();
template <>
std::string ArgumentReader::next();
template <>
Arguments ArgumentReader::next();
template <>
double ArgumentReader::next();
template <>
bool ArgumentReader::next();

}  // namespace tolvan
