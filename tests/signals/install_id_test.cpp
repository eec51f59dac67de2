/*
 * Checks that an install id is made on first use, kept in a file and replaced when the stored text
 * does not fit.
 */
#include "signals/install_id.h"

#include "support/fake_clock.h"
#include "support/sandbox.h"

namespace tolvan::test {
namespace {

using InstallId = Sandbox;

const auto IS_NEW_ID = testing::MatchesRegex("[0-9a-f]{32}");

TEST_F(InstallId, IsMadeOnceAndKept) {
    // Neither folder exists yet; loading the id has to make both.
    const auto id = load_install_id(root / "new" / "folder");
    EXPECT_THAT(id, IS_NEW_ID);
    EXPECT_EQ(read_file(root / "new/folder/install-id"), id);
    EXPECT_EQ(load_install_id(root / "new" / "folder"), id);
}

TEST_F(InstallId, AStoredTextCountsByItsLengthAlone) {
    // Not hexadecimal, yet accepted for its 32 characters. The space and newline around it are
    // left out of the id but stay in the file.
    const std::string id(32, 'z');
    const auto file = put(root / "install-id", "\u00a0" + id + "\n");
    EXPECT_EQ(load_install_id(root), id);
    EXPECT_EQ(read_file(file), "\u00a0" + id + "\n");

    // Among these are 31 and 33 characters, and 32 bytes of which the last is not valid UTF-8.
    for (const auto& stored : {std::string(), id.substr(1), id + "z", id.substr(1) + "\xFF"}) {
        put(file, stored);
        const auto replacement = load_install_id(root);
        EXPECT_THAT(replacement, IS_NEW_ID);
        EXPECT_EQ(read_file(file), replacement);
    }
}

TEST_F(InstallId, IsFreshEachTimeWhenItCannotBeStoredEvenOnAStoppedClock) {
    const FakeClock clock;
    // A file stands where the parent folder would have to be, so nothing can be stored.
    const auto blocked = put(root / "file", "") / "folder";
    EXPECT_THAT(load_install_id(std::nullopt), IS_NEW_ID);
    EXPECT_NE(load_install_id(blocked), load_install_id(blocked));
}

TEST_F(InstallId, HashAgreesWithTheReferenceVector) {
    constexpr Bits128 COUNTING_BYTES{0x0706050403020100, 0x0f0e0d0c0b0a0908};
    EXPECT_EQ(sip_hash_1_3(COUNTING_BYTES, COUNTING_BYTES), 0xcc4fdd1a7d908b66);
}

}  // namespace
}  // namespace tolvan::test
