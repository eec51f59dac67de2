#include "host/appkit/fs_events_watcher.h"

#include "host/recording_runtime.h"
#include "host/system_stand_ins.h"
#include "support/sandbox.h"

namespace tolvan::test {
namespace {

using Kind = shell::FileChange::Kind;
using Reports = std::vector<std::pair<Kind, std::string>>;

constexpr std::uint32_t LOST = 0x1, ROOT = 0x20, CREATED = 0x100, REMOVED = 0x200, RENAMED = 0x800, WRITTEN = 0x1000;

using FsEventsWatcher = Sandbox;

TEST_F(FsEventsWatcher, TellsWhatBecameOfDirectEntriesWhateverFlagsHavePiledUp) {
    const Path real = std::filesystem::canonical(root) / "real";
    put(real / "old", "");
    std::filesystem::create_symlink(real, root / "link");
    Reports reports;
    auto watcher = appkit::make_fs_events_watcher(
        [&](const auto& change) { reports.emplace_back(change->kind, change->paths.at(0).lexically_relative(root)); });
    EXPECT_FALSE(watcher->watch(root / "missing"));
    ASSERT_TRUE(watcher->watch(root / "link"));
    // The stream is asked for the resolved directory, not for the link that was passed to watch.
    EXPECT_EQ(objc::sent("arrayWithObject:").back().text(0), real);
    const auto& stream = appkit::latest_stream();

    const struct {
        std::function<void()> act;
        Path path;
        std::uint32_t flags;
        Reports expected;
    } steps[] = {
        {[&] { put(real / "old", "1"); }, "old", CREATED | WRITTEN, {{Kind::modify, "link/old"}}},
        {[&] { put(real / "new", "1"); }, "new", CREATED | WRITTEN, {{Kind::create, "link/new"}}},
        {[&] { put(real / "new", "2"); }, "new", CREATED | WRITTEN, {{Kind::modify, "link/new"}}},
        {[&] { rename_path(put(root / "next", ""), real / "new"); },
         "new",
         CREATED | RENAMED,
         {{Kind::rename, "link/new"}}},
        {[&] { put(real / "new", "3"); }, "new", RENAMED | WRITTEN, {{Kind::modify, "link/new"}}},
        {[&] { remove_path(real / "new"); }, "new", CREATED | REMOVED, {{Kind::remove, "link/new"}}},
        {[&] { put(real / "deep/file", ""); }, "deep/file", CREATED, {}},
        {[] {}, "deep/", LOST, {{Kind::create, "link/deep"}, {Kind::modify, "link/old"}}},
        {[&] { remove_path(real); }, "", ROOT, {{Kind::remove, "link/deep"}, {Kind::remove, "link/old"}}},
        {[&] { put(real / "back", ""); }, "", ROOT, {{Kind::create, "link/back"}}},
    };
    // Making deep/file reports nothing, since it is no direct entry. LOST then has the whole
    // directory compared: deep is new and gives a create, while old was known and gives a modify
    // although nobody touched it.
    for (const auto& [act, name, flags, expected] : steps) {
        act();
        const Path path = real / name;
        const char* paths[] = {path.c_str()};
        stream.callback(&stream, stream.info, 1, paths, &flags, nullptr);
        // Taking the reports out leaves the list empty, so a late or doubled report would fail the
        // next step.
        EXPECT_EQ(std::exchange(reports, {}), expected) << name << " with " << flags;
    }

    EXPECT_TRUE(stream.running);
    watcher.reset();
    EXPECT_FALSE(stream.running);
}

}  // namespace
}  // namespace tolvan::test
