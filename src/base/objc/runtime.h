#pragma once

// All that is asked of an Objective-C runtime. The build picks Apple's or GCC's.
namespace tolvan::objc {

// Any object, a class included. Null is nil.
using Id = struct Object*;
using Selector = const struct RegisteredSelector*;
// To be called only after a cast to the method's own signature.
using EntryPoint = void (*)();

// Nil when the process has no such class.
Id find_class(const char* name);

Selector register_selector(const char* name);

// The function that delivers this message when it is called with the receiver, the selector and the arguments.
// A large result is a structure of more than 16 bytes.
EntryPoint entry_point(Id receiver, Selector selector, bool has_large_result);

}  // namespace tolvan::objc
