#pragma once

// All that is asked of an Objective-C runtime. The build picks Apple's or GCC's.
// It includes nothing, so that a compiler without a Mac's headers can still build the runtime's files for a Mac.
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

// A new class is begun, given its protocols and methods, and finished. Its instances have room for an owner.
Id begin_class(const char* name, Id superclass);
void add_protocol(Id to_class, const char* name);
void add_method(Id to_class, Selector selector, EntryPoint body, const char* types);
void finish_class(Id begun);

void set_owner(Id object, void* owner);
void* owner_of(Id object);

// The class of a block that has not been copied yet.
Id stack_block_class();

}  // namespace tolvan::objc
