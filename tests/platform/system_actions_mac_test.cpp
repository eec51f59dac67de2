/*
 * Checks the commands behind the folder chooser, opening and the terminal through scripted
 * osascript and open, and make_executable on a real file. The focus is on what may reach a command
 * and in which form.
 */
#include "platform/system_actions.h"
#include "support/children.h"

namespace tolvan::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using MacActions = Sandbox;

TEST_F(MacActions, ChooserAnswersAFolderOrNothing) {
    // The slash at the end is dropped, except when it is the whole path, and a blank before it is
    // kept. A failing command means no folder, whatever it printed.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"echo '/Users/a/My Projects/'", "/Users/a/My Projects"},
        {"echo '/Users/a/Ends in a blank /'", "/Users/a/Ends in a blank "},
        {"echo /", "/"},
        {"echo", std::nullopt},
        {"echo /Users/a/; exit 1", std::nullopt},
    };
    for (const auto& [body, folder] : cases) {
        stand_in(bin / "osascript", body);
        EXPECT_EQ(pick_folder("Say \") & \\\nå"), folder) << body;
    }
    // Quote, backslash and line feed are escaped, so the prompt can't end the AppleScript string
    // early.
    EXPECT_THAT(runs_of("osascript").at(0),
                ElementsAre("-e", R"(POSIX path of (choose folder with prompt "Say \") & \\\nå"))"));
}

TEST_F(MacActions, OnlyWebAddressesAndExistingPathsAreOpened) {
    stand_in(bin / "open");
    // Makes the relative path "-a" below name an existing file.
    std::filesystem::current_path(home);
    put(home / "-a", "");

    // Only the first two are opened: the scheme must be http or https in small letters, right at
    // the start, and the address must hold no zero byte.
    for (const auto& url : Arguments{"https://a.example/?b c", "http://a.example", "HTTPS://a.example", "file:///etc",
                                     "mailto:a@b.example", " https://a.example", "https://a\0b"s, ""}) {
        open_external(url);
    }
    // "-a" is passed as "./-a", or open would read it as an option. The missing and the empty path
    // are skipped.
    for (const Path& path : {home, Path("-a"), home / "missing", Path()}) open_path(path);
    launch_terminal();

    ASSERT_TRUE(no_children_are_left());
    EXPECT_THAT(runs_of("open"),
                UnorderedElementsAre(Arguments{"https://a.example/?b c"}, Arguments{"http://a.example"},
                                     Arguments{home}, Arguments{"./-a"}, Arguments{"-a", "Terminal"}));
}

TEST_F(MacActions, MakingExecutableReplacesThePermissions) {
    const auto file = put(root / "file", "");
    // Merely adding 0755 to 0622 would give 0777 and leave the file writable for everyone.
    std::filesystem::permissions(file, std::filesystem::perms{0622});
    EXPECT_TRUE(make_executable(file));
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms{0755});
    EXPECT_FALSE(make_executable(root / "missing"));
}

}  // namespace
}  // namespace tolvan::test
