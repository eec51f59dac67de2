#pragma once

#include "base/objc/message.h"

namespace tolvan::objc {

// The letter that stands for a type in the signature of a method or a block of ours.
template <class T>
consteval char type_code() {
    if constexpr (std::is_void_v<T>) {
        return 'v';
    } else if constexpr (std::is_same_v<T, bool>) {
        return 'c';
    } else if constexpr (std::is_same_v<T, Integer>) {
        return 'q';
    } else if constexpr (std::is_same_v<T, UInteger>) {
        return 'Q';
    } else {
        static_assert(std::is_same_v<T, Id>);
        return '@';
    }
}

}  // namespace tolvan::objc
