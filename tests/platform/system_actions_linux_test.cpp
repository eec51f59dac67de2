/*
 * Checks which desktop programs are started for choosing a folder, opening an address and opening
 * a terminal. Scripts in the sandbox take their places, and their recorded runs show what was
 * called.
 */
#include "platform/system_actions.h"
#include "support/children.h"

namespace tolvan::test {
namespace {

using testing::ElementsAre;

// Without the system's folders on the search path, so that the desktop's real programs are out of reach.
class LinuxActions : public Sandbox {
  protected:
    LinuxActions() { ::setenv("PATH", bin.c_str(), 1); }
};

// kdialog is asked only while zenity is missing. Once zenity is there, its failure is the final
// answer, so the count for kdialog stays at one.
TEST_F(LinuxActions, TheFirstChooserThatIsThereHasTheLastWord) {
    EXPECT_EQ(pick_folder("Where?"), std::nullopt);
    stand_in(bin / "kdialog", "echo /from/kdialog");
    EXPECT_EQ(pick_folder("Where?"), "/from/kdialog");
    stand_in(bin / "zenity", "exit 1");
    EXPECT_EQ(pick_folder("Where?"), std::nullopt);
    EXPECT_EQ(runs_of("kdialog").size(), 1);
}

TEST_F(LinuxActions, TheChosenFolderLosesOnlyTheLineFeedAfterIt) {
    // A single line feed goes, while a carriage return, a blank or a second line feed belongs to
    // the name. Slashes at the end are dropped.
    const std::pair<const char*, const char*> cases[] = {
        {R"(printf '/a/b\n')", "/a/b"},
        {R"(printf '/a/b\r\n')", "/a/b\r"},
        {R"(printf '/a/b \n\n')", "/a/b \n"},
        {R"(printf '/a/b//\n')", "/a/b"},
    };
    for (const auto& [answer, folder] : cases) {
        stand_in(bin / "zenity", answer);
        EXPECT_EQ(pick_folder("Where?"), folder) << answer;
    }
}

TEST_F(LinuxActions, OpeningGoesToTheDesktop) {
    stand_in(bin / "xdg-open");
    stand_in(bin / "x-terminal-emulator");
    open_external("https://a.example");
    launch_terminal();
    // The started programs must have ended before their records are read.
    ASSERT_TRUE(no_children_are_left());
    EXPECT_THAT(runs_of("xdg-open"), ElementsAre(Arguments{"https://a.example"}));
    EXPECT_EQ(runs_of("x-terminal-emulator").size(), 1);
}

}  // namespace
}  // namespace tolvan::test
