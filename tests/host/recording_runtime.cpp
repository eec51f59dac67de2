/*
 * Answers Objective-C messages from tables in memory. A send asks entry_point for a function; most
 * messages end in record, which adjusts reference counts, lets answer choose the result and logs
 * the message under its selector for sent to return. Receivers that were not made here are taken
 * for blocks and go to to_block. Objects lose their references through release and drain, but
 * their memory stays, so entry_point can still read the count of one that is used too late.
 */
#include "host/recording_runtime.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

namespace tolvan::objc {

// Its address is the selector itself. The map that holds it never moves its elements, so the
// pointer stays good while others are registered.
struct RegisteredSelector {
    std::string name;
    std::vector<Sent> log;
};

namespace {

// Nothing is really freed, so that a late message can be noticed.
struct Memory {
    // A deque, because growing at the end leaves the addresses of earlier objects unchanged.
    std::deque<Object> objects;
    // Tells objects from blocks and plain numbers, so a word is followed as an object only if it
    // is found here.
    std::set<Id> addresses;
    std::map<std::string, Id> classes;
    std::map<std::string, RegisteredSelector> selectors;
    // The innermost pool is last.
    std::vector<std::vector<Id>> pools;
    std::set<std::string> lacking;
};
Memory& memory = *new Memory;

// Arguments of these are not counted as kept, so whoever sets a delegate or target has to hold on
// to it.
const std::set<std::string> NOT_KEEPING{"setDelegate:", "setNavigationDelegate:", "setTarget:"};
const std::set<std::string> MAKING{"button", "preferences", "statusItemWithLength:", "userContentController"};

Id new_object(Id isa) { return *memory.addresses.insert(&memory.objects.emplace_back(Object{.isa = isa})).first; }

// The object's existing reference passes to the innermost pool, which gives it up on drain.
// Anything that should outlast the pool needs a retain before that.
Id pooled(Id object) {
    EXPECT_FALSE(memory.pools.empty()) << "an object was made outside a pool";
    if (!memory.pools.empty()) memory.pools.back().push_back(object);
    return object;
}

// A copied block counts its references in the word that is reserved for the runtime.
Id to_block(Id receiver, Selector selector) {
    // Copy gives a count of 1; a retain makes it 2, and two releases bring it to 0, where the
    // captured values are disposed of and the block is deleted. A block still on the stack has to
    // be copied before it is retained.
    auto* const block = reinterpret_cast<BlockLayout*>(receiver);
    if (selector->name == "copy") {
        auto* const copy = new BlockLayout(*block);
        block->descriptor->copy(copy, block);
        copy->reserved = 1;
        return reinterpret_cast<Id>(copy);
    }
    EXPECT_GT(block->reserved, 0) << "a block was kept without being copied";
    block->reserved += selector->name == "retain" ? 1 : -1;
    if (block->reserved > 0) return receiver;
    block->descriptor->dispose(block);
    delete block;
    return nullptr;
}

// What new and alloc make belongs to the caller, and new also opens a pool, whatever the class. A
// name with a colon gives a fresh pooled object each time. Any other name gives a shared object,
// stored among the answers so that the next call finds the same one.
Id answer_of_class(Id receiver, const std::string& name) {
    if (name == "new") memory.pools.emplace_back();
    if (name == "new" || name == "alloc") return new_object(receiver);
    if (name.contains(':')) return pooled(new_object(receiver));
    return receiver->answers[name] = new_object(receiver);
}

Id answer(const Sent& message, const std::string& name) {
    const Id self = message.receiver;
    // What a test has set comes first, and so overrides even the built-in names below.
    if (self->answers.contains(name)) return self->answers[name];
    if (!self->isa) return answer_of_class(self, name);

    if (name == "retain") ++self->references;
    if (name == "release") --self->references;
    if (name == "autorelease") return pooled(self);
    if (name == "drain") {
        // An object that was autoreleased twice is listed twice and loses two references.
        for (const Id object : memory.pools.back()) --object->references;
        memory.pools.pop_back();
    }
    if (name == "initWithBytes:length:encoding:") {
        self->text.assign(reinterpret_cast<const char*>(message.arguments[0]), message.arguments[1]);
    }
    if (name == "retain" || name.starts_with("init")) return self;
    if (name == "UTF8String") return reinterpret_cast<Id>(self->text.data());
    if (name == "count") return reinterpret_cast<Id>(self->items.size());
    if (name == "objectAtIndex:") return self->items.at(message.arguments[0]);
    if (name == "objectForKey:") return self->answers[message.text(0)];
    if (name == "isKindOfClass:") return self->isa == message.object(0) ? YES : nullptr;
    if (name == "respondsToSelector:") {
        const auto asked = reinterpret_cast<Selector>(message.arguments[0]);
        return memory.lacking.contains(asked->name) ? nullptr : YES;
    }
    // The object is remembered, so asking again gives the same one, but its only reference belongs
    // to the pool.
    return MAKING.contains(name) ? self->answers[name] = pooled(new_object(self)) : nullptr;
}

// Like a real dispatcher it is called with any signature, and looks at the registers for whole numbers.
// Beyond what it was given, it reads words that mean nothing, and leaves them alone.
Id record(Id receiver, Selector selector, Word first, Word second, Word third, Word fourth, Word fifth) {
    const auto& name = selector->name;
    Sent message{receiver, {first, second, third, fourth, fifth}};
    // One colon stands for one argument. Words past that number are leftovers and must not be
    // taken for objects.
    const auto count = std::min<int>(5, static_cast<int>(std::ranges::count(name, ':')));
    for (int index = 0; index < count && !NOT_KEEPING.contains(name); ++index) {
        // Stands for the receiver keeping its argument. Numbers and blocks are not among the
        // addresses and are passed over.
        if (memory.addresses.contains(message.object(index))) ++message.object(index)->references;
    }
    // The handler comes last.
    if (const int last = count - 1; name.ends_with("andler:") && message.arguments[last])
        message.arguments[last] = reinterpret_cast<Word>(send<"copy">(message.object(last)));
    // The log gets the message after its handler was replaced and its answer found, so a test can
    // call the copied block long after the original has left the stack.
    message.answer = answer(message, name);
    memory.selectors[name].log.push_back(message);
    return message.answer;
}

appkit::Rect rectangle(Id receiver, Selector selector) { return receiver->rectangles[selector->name]; }
Float scale(Id, Selector) { return 2; }
void move(Id receiver, Selector, appkit::Point top_left) { receiver->top_left = top_left; }

}  // namespace

// A copy, which later messages do not change. A selector that was never sent gives an empty list.
std::vector<Sent> sent(const std::string& selector, Id receiver) {
    auto log = memory.selectors[selector].log;
    std::erase_if(log, [&](const Sent& message) { return receiver && message.receiver != receiver; });
    return log;
}

void lack(const std::string& selector) { memory.lacking.insert(selector); }

Id object_with(std::map<std::string, Id> answers) {
    for (const auto& [name, value] : answers) {
        // Holds the answers for as long as this object, so that a drained pool does not leave it
        // with freed ones.
        if (memory.addresses.contains(value)) ++value->references;
    }
    const Id made = new_object(find_class("NSObject"));
    made->answers = std::move(answers);
    return made;
}

// The same name gives the same object each time, so classes can be compared by address. Having no
// isa is what marks it as a class in answer.
Id find_class(const char* name) {
    Id& found = memory.classes[name];
    if (!found) found = new_object(nullptr);
    found->text = name;
    return found;
}

Selector register_selector(const char* name) {
    // Registering again returns the same address and leaves the log as it was.
    memory.selectors[name].name = name;
    return &memory.selectors[name];
}

// The order matters: the block test comes first because a block cannot be read as an Object, and
// the count is checked before any method runs. Only what reaches record is logged; methods added
// by add_method, rectangles, the scale and the window's move are not.
EntryPoint entry_point(Id receiver, Selector selector, bool has_large_result) {
    if (!memory.addresses.contains(receiver)) return reinterpret_cast<EntryPoint>(to_block);
    EXPECT_GT(receiver->references, 0) << selector->name << " was sent to a freed object";
    if (receiver->isa && receiver->isa->methods.contains(selector)) return receiver->isa->methods[selector];
    if (has_large_result) return reinterpret_cast<EntryPoint>(rectangle);
    if (selector->name == "backingScaleFactor") return reinterpret_cast<EntryPoint>(scale);
    if (selector->name == "setFrameTopLeftPoint:") return reinterpret_cast<EntryPoint>(move);
    return reinterpret_cast<EntryPoint>(record);
}

Id begin_class(const char* name, Id) { return find_class(name); }
void add_protocol(Id, const char*) {}
void add_method(Id to_class, Selector selector, EntryPoint body, const char*) { to_class->methods[selector] = body; }
void finish_class(Id) {}
void set_owner(Id object, void* owner) { object->owner = owner; }
void* owner_of(Id object) { return object->owner; }
Id stack_block_class() { return nullptr; }

}  // namespace tolvan::objc
