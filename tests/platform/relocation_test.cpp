/*
 * Exercises relocate_bundle, which copies a bundle from a passing place into an Applications
 * folder and opens the copy there. Scripts stand in for ditto, xattr, open and the other tools,
 * and tests swap them to make a step fail or to kill the process midway. Results are judged by the
 * version file at each target, the entries left beside it, the recorded runs and the reported
 * failures. A true result means that the copy has started and this process should end.
 */
#include "platform/relocation.h"

#include <unistd.h>

#include <csignal>

#include "base/system_paths.h"
#include "platform/installing.h"
#include "shell/single_instance.h"

namespace tolvan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Relocation : public Installing {
  protected:
    Relocation() {
        copying_works();
        // Fails throughout, so each test that expects a move also shows that a failing xattr
        // doesn't prevent it.
        stand_in(bin / "xattr", "exit 1");
        opening("exit 0");
    }

    void opening(const std::string& body) const { stand_in(bin / "open", body); }

    // With an existing target, cp -R would copy into it instead of in its place, so the old bundle
    // has to be out of the way first.
    void copying_works() const { stand_in(bin / "ditto", R"(cp -R "$1" "$2")"); }
    // Leaves half a copy, and goes on with `ending`.
    void copying_stops(const std::string& ending) const {
        // The half copy has a version but no Info.plist, so no identifier can be read from it.
        stand_in(bin / "ditto", R"(mkdir "$2"; printf half > "$2/version"; )" + ending);
    }

    bool relocates(const Path& bundle) const { return relocate_bundle(bundle, INSTANCE); }

    // EXPECT_EXIT runs the relocation in a child process, and the script kills its parent, which
    // is that child. The test itself lives on and finds the files as the kill left them; what the
    // child changed in memory is gone.
    void be_killed_while_copying() {
        copying_stops("kill -9 $PPID");
        EXPECT_EXIT(relocates(download), testing::KilledBySignal(SIGKILL), "");
    }

    static constexpr char INSTANCE[] = "test.tolvan";

    // Counts the bundle itself too, so 1 means that no set-aside or temporary copy is left.
    static auto entries_beside(const Path& bundle) {
        return std::distance(std::filesystem::directory_iterator(bundle.parent_path()), {});
    }

    const Path download = bundle_at(downloads / "Tolvan.app", "new");
    const Path for_everyone = root / "Applications/Tolvan.app";
    const Path for_this_person = home / "Applications/Tolvan.app";
};

// A mounted volume, a translocated path and any depth below the downloads are passing places.
// "Downloads old" and "VolumesOld" only begin like one, so paths must be compared by whole
// components. A name without ".app" stays put too.
TEST_F(Relocation, HappensOnlyFromAPassingPlace) {
    const std::pair<Path, bool> cases[] = {
        {root / "Volumes/Tolvan/Tolvan.app", true},
        {root / "private/AppTranslocation/1F/d/Tolvan.app", true},
        {downloads / "unpacked/deeper/Tolvan.app", true},
        {downloads / "Tolvan", false},
        {home / "Downloads old/Tolvan.app", false},
        {root / "VolumesOld/Tolvan.app", false},
        {home / "Desktop/Tolvan.app", false},
    };
    for (const auto& [bundle, moves] : cases) {
        EXPECT_EQ(relocates(bundle_at(bundle, "new")), moves) << bundle;
        EXPECT_EQ(version_at(for_everyone), moves ? "new" : "none") << bundle;
        // The next case must again find nothing installed.
        remove_path(for_everyone);
    }
    // A bundle without an identifier stays where it is, and that isn't reported as a failure.
    EXPECT_FALSE(relocates(bundle_at(download, "new", /*identifier=*/"")));
    EXPECT_THAT(failures, IsEmpty());
}

TEST_F(Relocation, StopsReplacesAndReopensTheInstalledCopyWhateverItsName) {
    // Full of characters that mean something to a shell or in a regular expression.
    const std::string name = R"(T "1" (it's) [a+b]{2}^$|*?\.app)";
    const auto source = bundle_at(downloads / name, "new");
    const auto target = bundle_at(root / "Applications" / name, "old");
    put(target / "only in the old one", "");

    ASSERT_TRUE(relocates(source));

    EXPECT_EQ(version_at(target), "new");
    // The old bundle is replaced, not merged with the new one.
    EXPECT_FALSE(path_exists(target / "only in the old one"));
    EXPECT_EQ(entries_beside(target), 1);
    // pkill -f matches a regular expression, so "(it's)" has to become "\(it's\)". Unescaped, the
    // pattern would miss the running copy or match something else. Blanks and quotes stay bare, as
    // no shell reads them.
    const auto pattern = root / R"(Applications/T "1" \(it's\) \[a\+b\]\{2\}\^\$\|\*\?\\\.app/Contents/MacOS/Tolvan)";
    EXPECT_THAT(runs_of("pkill"), ElementsAre(Arguments{"-f", pattern}));
    EXPECT_THAT(runs_of("ditto"), ElementsAre(Arguments{source, target}));
    EXPECT_THAT(runs_of("xattr"), ElementsAre(Arguments{"-dr", "com.apple.quarantine", target}));
    EXPECT_THAT(runs_of("open"), ElementsAre(Arguments{target, "--args", "--installed"}));
    EXPECT_THAT(failures, IsEmpty());
}

// A copy of ours in the personal folder wins over one for everyone. Where the shared place holds
// another application, or one whose identifier is empty, the personal folder is used. If another
// application is in the personal place, nothing moves, even though the shared one is free.
TEST_F(Relocation, ChoosesItsTargetAndLeavesOtherApplicationsAlone) {
    struct Case {
        // The identifier of what is installed for everyone and for this person, and the versions there afterwards.
        std::optional<std::string> everyone, person;
        std::string everyone_after, person_after;
    };
    const Case cases[] = {
        {"ours", "ours", "old", "new"},
        {"theirs", {}, "old", "new"},
        {"", {}, "old", "new"},
        {{}, "theirs", "none", "old"},
    };
    for (const auto& each : cases) {
        // Clears both Applications folders, so that no case sees what the last one installed.
        for (const auto& target : {for_everyone, for_this_person}) remove_path(target.parent_path());
        if (each.everyone) bundle_at(for_everyone, "old", *each.everyone);
        if (each.person) bundle_at(for_this_person, "old", *each.person);
        EXPECT_EQ(relocates(download), each.person_after == "new");
        EXPECT_EQ(version_at(for_everyone), each.everyone_after);
        EXPECT_EQ(version_at(for_this_person), each.person_after);
    }
    // As many as the cases that move.
    EXPECT_EQ(runs_of("pkill").size(), 3);
    EXPECT_THAT(failures, ElementsAre("copy"));
}

TEST_F(Relocation, AFailedCopyLeavesEverythingAsItWas) {
    bundle_at(for_everyone, "old");
    copying_stops("exit 1");

    EXPECT_FALSE(relocates(download));

    // Both folders are tried in turn, yet the two failed copies make a single report.
    EXPECT_EQ(runs_of("ditto").size(), 2);
    EXPECT_EQ(version_at(for_everyone), "old");
    EXPECT_EQ(entries_beside(for_everyone), 1);
    EXPECT_FALSE(path_exists(for_this_person));
    EXPECT_THAT(failures, ElementsAre("copy"));
}

// Following the link would overwrite or delete a bundle outside the Applications folder.
TEST_F(Relocation, ALinkAtTheTargetIsReplacedWithoutWhatItPointsTo) {
    const auto elsewhere = bundle_at(home / "Builds/Tolvan.app", "old");
    make_directories(for_everyone.parent_path());
    std::filesystem::create_directory_symlink(elsewhere, for_everyone);

    ASSERT_TRUE(relocates(download));
    EXPECT_EQ(version_at(for_everyone), "new");
    EXPECT_EQ(version_at(elsewhere), "old");
}

// While the copy starts, nobody reaches us and the lock is free, so the copy takes over whenever it runs, even while
// the system is still to say that it started. We end only once it has; otherwise the copy stands for the next start,
// and we go on answering.
TEST_F(Relocation, EndsOnlyOnceTheCopyHasStarted) {
    // The test holds the claim as a running program does, so its socket exists until the
    // relocation gives it up.
    const auto claim = shell::claim_instance(INSTANCE, {}).value();
    // The folder is named after the instance and the effective user id.
    const auto socket = root / (std::string(INSTANCE) + "-" + std::to_string(::geteuid())) / "socket";
    const struct {
        const char* way;
        std::function<void()> open;
        bool ends;
    } cases[] = {
        {"refused", [&] { opening(R"([ -e ")" + socket.native() + R"(" ] && exit 3; exit 1)"); }, false},
        {"no shell", [&] { system_paths().shell = root / "missing"; }, false},
        {"started",
         [&] {
             system_paths().shell = "/bin/sh";
             // Succeeds only if the socket is gone and the lock can be taken at once. The codes 3
             // and 4 tell which of them was still held.
             opening(R"([ -e ")" + socket.native() + R"(" ] && exit 3; flock -n ")" +
                     (socket.parent_path() / "lock").native() + R"(" true || exit 4; exit 0)");
         },
         true},
    };
    for (const auto& [way, open, ends] : cases) {
        remove_path(for_everyone);
        failures.clear();
        open();
        EXPECT_EQ(relocates(download), ends) << way;
        EXPECT_EQ(version_at(for_everyone), "new") << way;
        // `!ends` serves as the length: one "reopen" when we stay, an empty list when we end.
        EXPECT_EQ(failures, std::vector<std::string>(!ends, "reopen")) << way;
        // The socket has to be back whenever we go on, or later starts could not reach us.
        EXPECT_NE(path_exists(socket), ends) << way;
    }
    EXPECT_THAT(runs_of("open"), testing::SizeIs(2));
}

// The path lies below Volumes and looks like a passing place, but it is this person's own
// Applications folder. The second HOME reaches the same folder through a link, so comparing the
// paths as text would not be enough.
TEST_F(Relocation, AnInstalledCopyOnAVolumeStaysWhereItIs) {
    const auto installed = bundle_at(root / "Volumes/Disk/me/Applications/Tolvan.app", "old");
    std::filesystem::create_directory_symlink(root / "Volumes/Disk/me", root / "me");
    for (const auto& way_home : {root / "Volumes/Disk/me", root / "me"}) {
        ::setenv("HOME", way_home.c_str(), 1);
        EXPECT_FALSE(relocates(installed));
        EXPECT_EQ(version_at(installed), "old");
    }
    EXPECT_THAT(runs_of("pkill"), IsEmpty());
    EXPECT_THAT(failures, IsEmpty());
}

// The old version must survive outside the target while the copy is made. After the first kill, an
// attempt that fails brings "old" back in place of "half". After the second, an attempt that works
// installs "new" and leaves nothing beside it.
TEST_F(Relocation, BeingKilledWhileCopyingLosesNothing) {
    bundle_at(for_this_person, "old");
    be_killed_while_copying();
    ASSERT_EQ(version_at(for_this_person), "half");

    copying_stops("exit 1");
    EXPECT_FALSE(relocates(download));
    EXPECT_EQ(version_at(for_this_person), "old");

    be_killed_while_copying();
    copying_works();
    EXPECT_TRUE(relocates(download));
    EXPECT_EQ(version_at(for_this_person), "new");
    EXPECT_EQ(entries_beside(for_this_person), 1);
}

// What was set aside before the kill may replace only the half copy. A bundle put there since then
// stays, first with another identifier and then with ours, when it is started from its own place.
// At the end the set-aside copy is gone too.
TEST_F(Relocation, WhatWasInstalledByHandAfterAKillIsNotRolledBack) {
    bundle_at(for_this_person, "old");
    be_killed_while_copying();

    bundle_at(for_this_person, "by hand", "theirs");
    EXPECT_FALSE(relocates(download));
    EXPECT_EQ(version_at(for_this_person), "by hand");

    EXPECT_FALSE(relocates(bundle_at(for_this_person, "by hand")));
    EXPECT_EQ(version_at(for_this_person), "by hand");
    EXPECT_EQ(entries_beside(for_this_person), 1);
}

}  // namespace
}  // namespace tolvan::test
