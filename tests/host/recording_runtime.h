#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/appkit/objects.h"

// An Objective-C runtime that writes down every message and knows next to nothing of the frameworks. A class answers
// with a new object; an object answers what the test has told it to, or zero. It does count references: a message to
// a freed object, or an object made outside a pool, fails the test.
namespace tolvan::objc {

// An object, a number or a truth.
using Word = std::uintptr_t;

struct Object {
    // Nil for a class.
    Id isa = nullptr;
    int references = 1;
    // A class's name, or a string's characters.
    std::string text;
    std::vector<Id> items;
    std::map<std::string, Id> answers;
    std::map<std::string, appkit::Rect> rectangles;
    appkit::Point top_left;
    std::map<Selector, EntryPoint> methods;
    void* owner = nullptr;
};

struct Sent {
    Id receiver;
    // The first five, without the fractions and the structures.
    std::array<Word, 5> arguments;
    Id answer;

    Id object(int index) const { return reinterpret_cast<Id>(arguments.at(index)); }
    std::string text(int index) const { return object(index)->text; }
};

// To anyone, unless a receiver is given.
std::vector<Sent> sent(const std::string& selector, Id receiver = nullptr);

// As on an older system: from now on, nothing responds to the selector.
void lack(const std::string& selector);

// An object that lives for ever.
Id object_with(std::map<std::string, Id> answers = {});

inline const Id YES = reinterpret_cast<Id>(Word{1});

}  // namespace tolvan::objc
