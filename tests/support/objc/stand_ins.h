#pragma once

#include <string>
#include <vector>

// A few classes under the frameworks' names, with the frameworks' signatures, made by a real Objective-C compiler.
// Each object carries a text that tells how it came to be. A message that none of them knows ends the test.
namespace tolvan::test {

struct Frameworks {
    int live_objects = 0;
    // Whether the Trash and the login item do as they are asked.
    bool willing = true;
    std::vector<std::string> trashed_urls;
    long login_item_status = 0;
    // Of each string asked where a character begins, in UTF-16 units.
    std::vector<size_t> measured_lengths;
};

inline Frameworks frameworks;

// Two fit into registers and four do not.
struct Pair {
    double x, y;
};

struct Box {
    Pair origin, size;
};

// NSRange.
struct Range {
    unsigned long location, length;
};

}  // namespace tolvan::test
