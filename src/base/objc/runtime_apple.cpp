#include "base/objc/runtime.h"

extern "C" {
tolvan::objc::Id objc_getClass(const char* name);
tolvan::objc::Selector sel_registerName(const char* name);
extern void* _NSConcreteStackBlock[];  // NOLINT(bugprone-reserved-identifier)
void objc_msgSend();
#ifdef __x86_64__
void objc_msgSend_stret();
#endif
}

namespace tolvan::objc {

Id find_class(const char* name) { return objc_getClass(name); }

Selector register_selector(const char* name) { return sel_registerName(name); }

EntryPoint entry_point(Id, Selector, [[maybe_unused]] bool has_large_result) {
#ifdef __x86_64__
    // Here the address for a large result takes the receiver's register, so the dispatcher has to be told. On arm64
    // that address has a register of its own.
    if (has_large_result) return objc_msgSend_stret;
#endif
    return objc_msgSend;
}

Id stack_block_class() { return reinterpret_cast<Id>(_NSConcreteStackBlock); }

}  // namespace tolvan::objc
