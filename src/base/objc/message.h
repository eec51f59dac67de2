#pragma once

#include <type_traits>

#include "base/objc/names.h"

// Typed messages. No header tells the compiler a method's signature, so the types at the call are the signature:
//
//     const auto frame = send<"frame", Rect>(window);
//     tell<"setFrame:display:">(window, frame, true);
namespace tolvan::objc {

// NSInteger, NSUInteger and CGFloat. BOOL is written `bool`.
using Integer = long;
using UInteger = unsigned long;
using Float = double;

// How a value travels to or from a method. BOOL is a signed character on x86_64 and a true boolean on arm64: one
// byte serves both, and any byte but zero is YES. `nullptr` and owning references travel as the object.
template <class T>
using Passed =
    std::conditional_t<std::is_same_v<T, bool>, signed char, std::conditional_t<std::is_convertible_v<T, Id>, Id, T>>;

// A bare `4` or `0.5f` would fill only half of the NSInteger or CGFloat that nearly every method takes, so the two
// types are refused. Where a method does take an `int`, pass an enumeration based on it.
template <class T>
concept Argument = std::is_trivially_copyable_v<Passed<T>> && !std::is_same_v<T, int> && !std::is_same_v<T, float>;

template <Name name, class... Arguments>
concept Message = name.colons() == sizeof...(Arguments) && (Argument<Arguments> && ...);

template <class T>
concept Large = std::is_class_v<T> && (sizeof(T) > 16);

// A message to nil answers zero, whatever the result's type.
template <Name name, class Answer = Id, class... Arguments>
    requires Message<name, std::decay_t<const Arguments>...>
[[nodiscard]] Answer send(Id receiver, const Arguments&... arguments) {
    if (!receiver) return Answer();
    using Method = Passed<Answer> (*)(Id, Selector, Passed<std::decay_t<const Arguments>>...);
    const auto method = reinterpret_cast<Method>(entry_point(receiver, selector<name>(), Large<Answer>));
    return static_cast<Answer>(method(receiver, selector<name>(), arguments...));
}

// For a method that answers nothing, or an object, a number or a truth that is of no interest.
template <Name name, class... Arguments>
    requires Message<name, std::decay_t<const Arguments>...>
void tell(Id receiver, const Arguments&... arguments) {
    send<name, void>(receiver, arguments...);
}

}  // namespace tolvan::objc
