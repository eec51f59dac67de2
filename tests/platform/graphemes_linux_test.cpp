/*
 * Holds cut_between_characters to the shared table CUTS, printing the text and the limit of a case
 * that fails.
 */
#include <gtest/gtest.h>

#include "platform/graphemes.h"
#include "platform/graphemes_cases.h"

namespace tolvan::test {
namespace {

TEST(Graphemes, ACutFallsAtTheLastEndOfACharacterWithinItsLength) {
    for (const auto& [text, most, kept] : CUTS) EXPECT_EQ(cut_between_characters(text, most), kept) << text << most;
}

}  // namespace
}  // namespace tolvan::test
