#include "base/objc/runtime.h"

extern "C" {
tolvan::objc::Id objc_lookUpClass(const char* name);
tolvan::objc::Selector sel_registerName(const char* name);
tolvan::objc::EntryPoint objc_msg_lookup(tolvan::objc::Id receiver, tolvan::objc::Selector selector);
}

namespace tolvan::objc {

Id find_class(const char* name) { return objc_lookUpClass(name); }

Selector register_selector(const char* name) { return sel_registerName(name); }

// This runtime hands out the method itself, so no kind of result is special.
EntryPoint entry_point(Id receiver, Selector selector, bool) { return objc_msg_lookup(receiver, selector); }

// Here a block can be called, but it is no object.
Id stack_block_class() { return nullptr; }

}  // namespace tolvan::objc
