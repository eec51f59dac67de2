#pragma once

#include <algorithm>
#include <cstddef>

#include "base/objc/runtime.h"

// Classes and selectors are named at compile time, and each is looked up once in a process.
namespace tolvan::objc {

// A string literal as a template argument.
template <std::size_t Size>
struct Name {
    consteval Name(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }

    constexpr std::size_t colons() const { return std::count(text, text + Size, ':'); }

    char text[Size]{};
};

template <Name name>
Id class_named() {
    static const Id found = find_class(name.text);
    return found;
}

template <Name name>
Selector selector() {
    static const Selector registered = register_selector(name.text);
    return registered;
}

}  // namespace tolvan::objc
