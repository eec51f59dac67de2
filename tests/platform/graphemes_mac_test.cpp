#include <gmock/gmock.h>

#include "platform/graphemes.h"
#include "platform/graphemes_cases.h"
#include "support/objc/stand_ins.h"

// Not run on a Mac. The stand-in for NSString answers with ICU's boundaries, so what this checks is how the cut counts
// bytes and UTF-16 units and what it hands the system, not CoreFoundation's own rules.
namespace tolvan::test {
namespace {

class StandInMacGraphemes : public testing::Test {
    void TearDown() override { EXPECT_EQ(frameworks.live_objects, 0); }
};

TEST_F(StandInMacGraphemes, ACutFallsAtTheLastEndOfACharacterWithinItsLength) {
    for (const auto& [text, most, kept] : CUTS) EXPECT_EQ(cut_between_characters(text, most), kept) << text << most;
}

TEST_F(StandInMacGraphemes, TheSystemIsShownOnlyTheTextNearTheCut) {
    const auto line = std::string(999, 'a') + "e\u0301" + std::string(1 << 20, 'b');
    EXPECT_EQ(cut_between_characters(line, 1000), std::string(999, 'a'));
    // The a's, the e and its accent, and two b's: enough to see a code point past the cut whole.
    EXPECT_THAT(frameworks.measured_lengths, testing::ElementsAre(999 + 4));
}

}  // namespace
}  // namespace tolvan::test
