#include <gtest/gtest.h>

#include "base/objc/classes.h"
#include "base/objc/foundation.h"
#include "support/objc/stand_ins.h"

namespace tolvan::test {
namespace {

using namespace objc;

// The selector's colons fix the number of arguments, and each argument must also be of a type that
// a message can carry.
static_assert(Message<"setFrame:display:", Box, bool>);
static_assert(!Message<"setFrame:display:", Box>);
static_assert(!Message<"setTitle", Id>);
static_assert(!Message<"setLevel:", int>);
static_assert(!Message<"setTitle:", std::string>);

TEST(ObjcMessages, CarryStructuresNumbersAndTruth) {
    const auto probe = make(class_named<"Probe">());
    const auto moved = send<"box:movedBy:times:backwards:", Box>(probe, Box{{1, 2}, {30, 40}}, Pair{0.5, 2}, 4L, true);
    // Four steps of 0.5 and 2 taken backwards: 1 - 4 * 0.5 = -1 and 2 - 4 * 2 = -6.
    EXPECT_EQ(moved.origin.x, -1);
    EXPECT_EQ(moved.origin.y, -6);
    EXPECT_EQ((send<"sizeOf:", Pair>(probe, moved).y), 40);

    EXPECT_EQ((send<"lowByteOf:", bool>(probe, 2UL)), true);
    // Only the low byte counts for a bool, and that of 0x100 is zero.
    EXPECT_EQ((send<"lowByteOf:", bool>(probe, 0x100UL)), false);
}

TEST(ObjcMessages, ToNilAnswerZero) {
    const Id nil = class_named<"NoSuchClass">();
    EXPECT_EQ((send<"frame", Box>(nil).size.y), 0);
    EXPECT_EQ(text_of(nil) + bytes_of(nil), "");
    EXPECT_FALSE(make(nil));
}

TEST(ObjcOwnership, AnObjectLivesAsLongAsItsPoolOrItsLastOwner) {
    Strong kept;
    {
        const AutoreleasePool pool;
        ns_string("passing");
        auto first = Strong::retain(ns_string("Åsa"));
        const auto second = first;
        kept = std::move(first);
    }
    // The pool took the passing string and the block's end took second, which leaves the reference
    // moved into kept.
    EXPECT_EQ(frameworks.live_objects, 1);
    EXPECT_EQ(text_of(kept), "Åsa");
    kept = {};
    EXPECT_EQ(frameworks.live_objects, 0);
}

struct Counter {
    Integer add(Integer step, bool twice) { return count += twice ? 2 * step : step; }
    Integer count = 0;
};

TEST(ObjcClasses, ADelegatePassesMessagesToItsOwnOwnerWhileThatIsThere) {
    const Id defined = define_class("CounterDelegate", class_named<"NSObject">(), {"NoSuchProtocol"},
                                    {method<"add:twice:", &Counter::add>()});
    Counter first;
    Counter second;
    const Delegate of_first(defined, &first);
    // The Delegate is a temporary that ends with this statement, while the object it made lives on
    // in the Strong. A later message finds no owner and answers 0 without touching second.
    const auto outliving = Strong::retain(Delegate(defined, &second));

    EXPECT_EQ((send<"add:twice:", Integer>(of_first, 4L, true)), 8);
    EXPECT_EQ((send<"add:twice:", Integer>(outliving, 4L, false)), 0);
    EXPECT_EQ(second.count, 0);
}

}  // namespace
}  // namespace tolvan::test
