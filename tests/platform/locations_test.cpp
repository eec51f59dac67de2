/*
 * Checks how the program finds its data folder, the home folder, bundle identifiers, mounted
 * images and agent apps. Each test changes the environment or the files of a sandbox and scripts
 * the system's tools, then compares the answers and, for the tools, the exact arguments they were
 * given.
 */
#include "base/system_paths.h"
#include "platform/agent_apps.h"
#include "platform/bundle.h"
#include "platform/disk_images.h"
#include "platform/home_folder.h"
#include "platform/tov_home.h"
#include "support/sandbox.h"

namespace tolvan::test {
namespace {

using testing::ElementsAre;
using Locations = Sandbox;

// A relative path, a trailing blank and even an empty value are kept to the letter, and "~" is not
// expanded. Only an unset variable leads to the default, which becomes the relative ".tov" once
// HOME is gone as well.
TEST_F(Locations, DataDirectoryIsTakenAsItIsGiven) {
    for (const char* chosen : {"/tmp/x", "~/x ", ""}) {
        ::setenv("TOV_HOME", chosen, 1);
        EXPECT_EQ(tov_home(), chosen);
    }
    ::unsetenv("TOV_HOME");
    EXPECT_EQ(tov_home(), home / ".tov");
    ::unsetenv("HOME");
    EXPECT_EQ(tov_home(), ".tov");
}

// An empty HOME counts as set and is answered as empty by both functions. Only when it is unset do
// they differ: home_folder() is empty, while tool_home_folder() takes USERPROFILE.
TEST_F(Locations, OnlyTheToolsHomeFallsBackToTheProfile) {
    const struct {
        const char* variable;
        Path ours, tools;
    } cases[] = {{"/h", "/h", "/h"}, {"", "", ""}, {nullptr, "", "/profile"}};
    ::setenv("USERPROFILE", "/profile", 1);
    for (const auto& [variable, ours, tools] : cases) {
        variable ? ::setenv("HOME", variable, 1) : ::unsetenv("HOME");
        EXPECT_EQ(home_folder(), ours);
        EXPECT_EQ(tool_home_folder(), tools);
    }
}

TEST_F(Locations, BundleIdentifierNeedsAnAnswerAndSuccess) {
    // Asked before this test has put a PlistBuddy in place, so there is no answer to read.
    EXPECT_EQ(bundle_identifier("/A b.app"), std::nullopt);
    // Blanks around the identifier are dropped. Text printed by a command that fails doesn't
    // count, and neither does an empty line.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"echo ' org.example.app'", "org.example.app"},
        {"echo 'Does Not Exist'; exit 1", std::nullopt},
        {"echo", std::nullopt},
    };
    for (const auto& [body, identifier] : cases) {
        stand_in(system_paths().plist_buddy, body);
        EXPECT_EQ(bundle_identifier("/A b.app"), identifier) << body;
    }
    // The path with a blank arrives as a single argument, without quotes.
    EXPECT_THAT(runs_of("PlistBuddy").at(0),
                ElementsAre("-c", "Print :CFBundleIdentifier", "/A b.app/Contents/Info.plist"));
}

TEST_F(Locations, MountedImagesSkipWhateverHasAnotherShape) {
    stand_in(bin / "hdiutil", "cat \"$HOME/info\"");
    // The text is passed on whole but the status is a failure. Images are still expected below, so
    // that status alone must not void the answer.
    stand_in(bin / "plutil", "cat; exit 1");
    const auto document = [](std::string_view value) { return "<plist>" + std::string(value) + "</plist>"; };
    const auto point = [](std::string_view path) {
        return "<dict><key>mount-point</key><string>" + std::string(path) + "</string></dict>";
    };
    // The list holds a number in place of an image, an image without a path, one whose entities
    // include an empty and a wrong one, and one whose entities are a dictionary instead of an
    // array. Just the two mount points of /a.dmg have the full shape; a bad neighbour must not
    // cost them their place.
    put(home / "info", document("<dict><key>images</key><array><integer>7</integer>"
                                "<dict><key>system-entities</key><array>" +
                                point("/Volumes/Nameless") +
                                "</array></dict>"
                                "<dict><key>image-path</key><string>/a.dmg</string><key>system-entities</key>"
                                "<array><dict/>" +
                                point("/Volumes/A") + "<integer>1</integer>" + point("/Volumes/B") +
                                "</array></dict>"
                                "<dict><key>image-path</key><string>/b.dmg</string><key>system-entities</key>"
                                "<dict><key>x</key>" +
                                point("/Volumes/C") + "</dict></dict></array></dict>"));
    EXPECT_THAT(mounted_images(),
                ElementsAre(MountedImage{"/Volumes/A", "/a.dmg"}, MountedImage{"/Volumes/B", "/a.dmg"}));
    EXPECT_THAT(runs_of("hdiutil"), ElementsAre(Arguments{"info", "-plist"}));
    EXPECT_THAT(runs_of("plutil"), ElementsAre(Arguments{"-convert", "xml1", "-o", "-", "-"}));

    // A hundred thousand open arrays must give an empty answer, not exhaust the stack.
    std::string deep;
    for (int level = 0; level < 100'000; ++level) deep += "<array>";
    for (const auto& info : Arguments{"", document("<array/>"),
                                      document("<dict><key>images</key><integer>1</integer></dict>"), document(deep)}) {
        put(home / "info", info);
        EXPECT_TRUE(mounted_images().empty());
    }
}

// Either folder is enough, and two different bundle names set the same flag. Each app is removed
// before the next case, or the flags would add up.
TEST_F(Locations, AgentAppsAreLookedForInBothFolders) {
    const std::pair<Path, const char*> cases[] = {
        {system_paths().applications / "Other.app", R"({"chatgpt":false,"claude":false})"},
        {system_paths().applications / "Codex.app", R"({"chatgpt":true,"claude":false})"},
        {home / "Applications/ChatGPT.app", R"({"chatgpt":true,"claude":false})"},
        {home / "Applications/Claude.app", R"({"chatgpt":false,"claude":true})"},
    };
    for (const auto& [app, answer] : cases) {
        make_directories(app);
        EXPECT_EQ(json_text(detect_agent_apps()), answer) << app;
        remove_path(app);
    }
}

}  // namespace
}  // namespace tolvan::test
