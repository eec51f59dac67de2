/*
 * Runs the inotify watcher against real directories, one of them nested in the other. Its callback
 * gathers a report per path under a lock, and the tests wait for a known last report before they
 * compare, because reports arrive in their own time. The second test takes the watched directories
 * away in several ways and expects the same watcher to pick up whatever is made at the old paths.
 */
#include "host/gtk/inotify_watcher.h"

#include <algorithm>
#include <mutex>

#include "support/sandbox.h"

namespace tolvan::test {
namespace {

using Kind = shell::FileChange::Kind;
using Report = std::pair<Kind, Path>;

class InotifyWatcher : public Sandbox {
  protected:
    void SetUp() override {
        // The directory has to exist first: watch returns false for a missing one.
        make_directories(live);
        watcher = gtk::make_inotify_watcher([this](const Result<shell::FileChange>& change) {
                      const std::lock_guard lock(mutex);
                      for (const Path& path : change.value().paths) reports.emplace_back(change->kind, path);
                  }).value();
        ASSERT_TRUE(watcher->watch(data));
        ASSERT_TRUE(watcher->watch(live));
    }

    // Everything reported up to this report, which is waited for.
    std::vector<Report> reports_until(Kind kind, const Path& path) {
        std::vector<Report> taken;
        EXPECT_TRUE(eventually([&] {
            const std::lock_guard lock(mutex);
            if (std::ranges::find(reports, Report(kind, path)) == reports.end()) return false;
            // The swap also takes what came after the awaited report, and leaves the list empty
            // for the next wait.
            taken.swap(reports);
            return true;
        })) << path;
        return taken;
    }

    const Path live = data / "live";
    std::mutex mutex;
    std::vector<Report> reports;
    // Declared last and so destroyed first, while the mutex and the list that its callback uses
    // still exist.
    std::unique_ptr<shell::FileWatcher> watcher;
};

TEST_F(InotifyWatcher, ReportsEachKindOfChangeToDirectEntriesOnly) {
    put(live / "a", "text");
    read_file(live / "a");
    rename_path(live / "a", data / "b");
    put(data / "folder/deeper", "text");
    remove_path(data / "b");

    // Reading the file adds nothing, a rename gives one report for each end, and folder/deeper
    // shows only as the creation of folder. The order counts too, as the vectors are compared
    // whole.
    const std::vector<Report> expected{
        {Kind::create, live / "a"}, {Kind::modify, live / "a"},      {Kind::rename, live / "a"},
        {Kind::rename, data / "b"}, {Kind::create, data / "folder"}, {Kind::remove, data / "b"},
    };
    EXPECT_EQ(reports_until(Kind::remove, data / "b"), expected);
    EXPECT_FALSE(watcher->watch(data / "missing"));
}

TEST_F(InotifyWatcher, FollowsThePathWhenADirectoryIsMadeAnew) {
    const std::function<void()> ways_to_go[] = {
        [&] { remove_path(live); },
        [&] { rename_path(live, root / "moved"); },
        [&] { remove_path(data); },
        [&] { remove_path(home); },
    };
    int round = 0;
    for (const auto& go : ways_to_go) {
        go();
        // A new name each round, so that a report left from an earlier round cannot satisfy the
        // wait.
        const Path session = put(live / std::to_string(++round), "");
        reports_until(Kind::create, session);
        remove_path(session);
        reports_until(Kind::remove, session);
    }

    // The second round moved the old live directory here. A watch that still clung to it, or to
    // home, would add a stray path to the last list.
    put(root / "moved/stray", "");
    put(home / "stray", "");
    put(data / "last", "");
    EXPECT_THAT(reports_until(Kind::create, data / "last"), testing::Each(testing::Pair(testing::_, data / "last")));
}

}  // namespace
}  // namespace tolvan::test
