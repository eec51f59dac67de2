#include <gmock/gmock.h>

#include "base/base64.h"
#include "platform/login_item.h"
#include "platform/symbols.h"
#include "platform/trash.h"
#include "support/objc/stand_ins.h"

namespace tolvan::test {
namespace {

using namespace std::literals;

class MacServices : public testing::Test {
    // Each object made during a test must have been released by its end.
    void TearDown() override { EXPECT_EQ(frameworks.live_objects, 0); }
};

TEST_F(MacServices, SymbolsAreDrawnAtTwiceTheSizeOrLeftOut) {
    // Only "wind" gives a picture, and its repetition adds no second entry. A name with a zero
    // byte or invalid UTF-8 is left out like an unknown one.
    const std::string_view names[] = {"wind", "unknown", "blank", "plus\0x"sv, "\xff", "wind"};
    const auto png = "wind size 32.000000 weight 0.000000 type 4\0{}"sv;
    EXPECT_EQ(symbol_images(names, 16.0), (SymbolMap{{"wind", "data:image/png;base64," + base64(png)}}));
}

TEST_F(MacServices, TheLoginItemIsWhatTheSystemSaysItIs) {
    for (const bool on : {true, false}) {
        apply_login_item(on);
        EXPECT_EQ(login_item_enabled(), on);
    }
    frameworks.willing = false;
    // With the system refusing, the status stays as set here, and none of these three counts as
    // enabled.
    for (const long status : {0, 2, 3}) {
        frameworks.login_item_status = status;
        apply_login_item(true);
        EXPECT_FALSE(login_item_enabled()) << status;
    }
}

TEST_F(MacServices, TheTrashIsAskedOnlyAboutPathsThatItCanTake) {
    for (const auto& path : {"/a\0/b"s, "/\xff"s, ""s}) EXPECT_FALSE(move_to_trash(path));
    EXPECT_TRUE(move_to_trash("/Users/å/a b.dmg"));
    frameworks.willing = false;
    EXPECT_FALSE(move_to_trash("/locked"));
    // The three malformed paths never reached the system; "/locked" did and was refused there.
    EXPECT_THAT(frameworks.trashed_urls, testing::ElementsAre("file:///Users/å/a b.dmg", "file:///locked"));
}

}  // namespace
}  // namespace tolvan::test
