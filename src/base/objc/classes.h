#pragma once

#include <initializer_list>

#include "base/objc/ownership.h"
#include "base/objc/type_codes.h"

// Classes of our own, for the frameworks to call:
//
//     static const Id defined = define_class("TolvanWindowDelegate", class_named<"NSObject">(), {"NSWindowDelegate"},
//                                            {method<"windowShouldClose:", &Window::should_close>()});
//     const Delegate delegate(defined, this);
namespace tolvan::objc {

struct Method {
    Selector selector;
    EntryPoint body;
    const char* types;
};

template <class Answer, class... Parameters>
struct MethodSignature {
    static constexpr auto COLONS = sizeof...(Parameters);
    static constexpr char TYPES[] = {type_code<Answer>(), '@', ':', type_code<Parameters>()..., '\0'};
};

template <auto function, class = decltype(function)>
struct MethodBody;

template <auto function, class Answer, class... Parameters>
struct MethodBody<function, Answer (*)(Id, Parameters...)> : MethodSignature<Answer, Parameters...> {
    static Passed<Answer> run(Id self, Selector, Passed<Parameters>... arguments) {
        return function(self, arguments...);
    }
};

template <auto function, class Owner, class Answer, class... Parameters>
struct MethodBody<function, Answer (Owner::*)(Parameters...)> : MethodSignature<Answer, Parameters...> {
    static Passed<Answer> run(Id self, Selector, Passed<Parameters>... arguments) {
        auto* const owner = static_cast<Owner*>(owner_of(self));
        return owner ? (owner->*function)(arguments...) : Answer();
    }
};

// `function` is a member function of a delegate's owner, or a plain function that takes the receiver first.
template <Name name, auto function>
    requires(name.colons() == MethodBody<function>::COLONS)
Method method() {
    return {selector<name>(), reinterpret_cast<EntryPoint>(&MethodBody<function>::run), MethodBody<function>::TYPES};
}

// Once for each name in a process.
inline Id define_class(const char* name, Id superclass, std::initializer_list<const char*> protocols,
                       std::initializer_list<Method> methods) {
    const Id defined = begin_class(name, superclass);
    for (const char* protocol : protocols) add_protocol(defined, protocol);
    for (const auto& each : methods) add_method(defined, each.selector, each.body, each.types);
    finish_class(defined);
    return defined;
}

// An instance of a class of ours that passes its messages to `owner`. The frameworks do not keep their delegates and
// targets alive, so the owner holds this. Should the object outlive it all the same, its methods answer zero.
class Delegate {
  public:
    Delegate(Id of_class, void* owner) : object_(make(of_class)) { set_owner(object_, owner); }
    Delegate(const Delegate&) = delete;
    Delegate& operator=(const Delegate&) = delete;
    ~Delegate() { set_owner(object_, nullptr); }

    operator Id() const { return object_; }

  private:
    const Strong object_;
};

}  // namespace tolvan::objc
