#include "base/objc/runtime.h"

// Both runtimes make classes with the same calls.
namespace tolvan::objc {

extern "C" {
Id objc_allocateClassPair(Id superclass, const char* name, unsigned long extra_bytes);
void objc_registerClassPair(Id begun);
Id objc_getProtocol(const char* name);
signed char class_addProtocol(Id to_class, Id protocol);
signed char class_addMethod(Id to_class, Selector selector, EntryPoint body, const char* types);
signed char class_addIvar(Id to_class, const char* name, unsigned long size, unsigned char alignment_power,
                          const char* type);
void* object_setInstanceVariable(Id object, const char* name, void* value);
void* object_getInstanceVariable(Id object, const char* name, void** value);
}

constexpr char OWNER[] = "tolvanOwner";

Id begin_class(const char* name, Id superclass) {
    const Id begun = objc_allocateClassPair(superclass, name, 0);
    class_addIvar(begun, OWNER, sizeof(void*), 3, "^v");
    return begun;
}

// A protocol exists at run time only if some loaded code refers to it. If none does, none can ask for it either.
void add_protocol(Id to_class, const char* name) {
    if (const Id protocol = objc_getProtocol(name)) class_addProtocol(to_class, protocol);
}

void add_method(Id to_class, Selector selector, EntryPoint body, const char* types) {
    class_addMethod(to_class, selector, body, types);
}

void finish_class(Id begun) { objc_registerClassPair(begun); }

void set_owner(Id object, void* owner) { object_setInstanceVariable(object, OWNER, owner); }

void* owner_of(Id object) {
    void* owner = nullptr;
    object_getInstanceVariable(object, OWNER, &owner);
    return owner;
}

}  // namespace tolvan::objc
