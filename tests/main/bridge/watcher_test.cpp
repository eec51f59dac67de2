/*
 * Feeds file changes to the callback that watch_tov gives the host, and compares the events that
 * reach both windows. Events follow a fixed order, not that of the paths, and come once per
 * report: status.json and config.json together raise a single "status".
 */
#include "main/bridge/watcher.h"

#include "support/shell_fixture.h"

namespace tolvan::test {
namespace {

using Kind = shell::FileChange::Kind;
using Watcher = ShellFixture;

TEST_F(Watcher, EachReportRaisesItsEventsOnceAndInOrder) {
    listen_to({"currents", "status", "sessions"});
    watch_tov(app);
    EXPECT_THAT(host.watched, testing::ElementsAre(data, data / "live"));
    // watch_tov makes the live directory itself, as a missing one could not be watched.
    EXPECT_TRUE(path_exists(data / "live"));

    const struct {
        Kind kind;
        Arguments paths;
        Arguments events;
    } cases[] = {
        {Kind::rename, {"live/a", "status.json", "currents.json", "config.json"}, {"currents", "status", "sessions"}},
        {Kind::modify, {"config.json", "live/a"}, {"status"}},
        {Kind::other, {"daemon.pid", "live/a"}, {"status"}},
        {Kind::create, {"live/\xFF"}, {"sessions"}},
        {Kind::remove, {"live/a"}, {"sessions"}},
        {Kind::create, {"live/status.json"}, {"status"}},
        {Kind::create, {"live", "Status.json", "currents.json.tmp", "alive/a"}, {}},
        {Kind::access, {"currents.json", "live/a"}, {}},
    };
    // Names match whole and by case, and live/status.json counts as "status", not as a session.
    // Mere access raises nothing.
    for (auto [kind, paths, events] : cases) {
        shell::FileChange change{kind};
        for (const auto& path : paths) change.paths.push_back(data / path);
        for (auto& event : events) event += " null";
        host.on_file_change(change);
        // An error raises nothing, or the exact comparison below would find extra events.
        host.on_file_change(std::unexpected("an error, which is dropped"));
        EXPECT_EQ(take_events(main_window), events) << paths[0];
        EXPECT_EQ(take_events(panel), events) << paths[0];
    }
}

TEST_F(Watcher, FailingToStartCostsOneLine) {
    host.failure = "too many watches";
    testing::internal::CaptureStderr();
    watch_tov(app);
    // Two directories were to be watched, but the first failure ends the attempt, so only one line
    // appears.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "can't watch " + data.native() + ": too many watches\n");
}

}  // namespace
}  // namespace tolvan::test
