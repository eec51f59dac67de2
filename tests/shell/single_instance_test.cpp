#include "shell/single_instance.h"

#include <unistd.h>

#include <future>

#include "support/fake_clock.h"
#include "support/sandbox.h"

namespace tolvan::test {
namespace {

using shell::claim_instance;

class SingleInstance : public Sandbox {
  protected:
    const std::string identifier = "test.tolvan";
    const Path folder = root / (identifier + "-" + std::to_string(::geteuid()));
};

TEST_F(SingleInstance, ALaterLaunchHandsOverItsArguments) {
    auto first = claim_instance(identifier, {"first"}).value();
    EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all);
    const auto heard = std::make_shared<std::promise<std::pair<Arguments, std::string>>>();
    auto launch = heard->get_future();
    listen_for_launches(std::move(first.value()),
                        [heard](const Arguments& words, const std::string& at) { heard->set_value({words, at}); });

    EXPECT_FALSE(claim_instance(identifier, {"second", "--background"}).value());
    EXPECT_THAT(launch.get(),
                testing::Pair(Arguments{"second", "--background"}, std::filesystem::current_path().native()));
}

TEST_F(SingleInstance, OfSimultaneousLaunchesOverADeadSocketOneStays) {
    ASSERT_TRUE(claim_instance(identifier, {}).value());
    ASSERT_TRUE(path_exists(folder / "socket"));

    std::vector<std::future<Result<std::optional<shell::InstanceClaim>>>> launches(8);
    for (auto& launch : launches) launch = std::async(std::launch::async, claim_instance, identifier, Arguments{});
    std::vector<shell::InstanceClaim> staying;
    for (auto& launch : launches) {
        if (auto claim = launch.get().value()) staying.push_back(std::move(*claim));
    }
    EXPECT_EQ(staying.size(), 1);
}

// As while a copy of ours starts: a launch then finds nobody to hand over to and the lock free, so it takes over at
// once, and the instance that stood aside cannot take its claim back.
TEST_F(SingleInstance, AnInstanceThatStandsAsideLetsTheNextLaunchTakeOver) {
    const FakeClock clock;
    // Held all along, and earlier: standing aside frees the lock of the instance that is named, not of the first claim.
    const auto elsewhere = claim_instance(identifier + ".elsewhere", {}).value();
    auto first = claim_instance(identifier, {}).value();
    {
        shell::LaunchesHeldBack held(identifier);
        EXPECT_TRUE(held.take_back());
    }
    EXPECT_FALSE(claim_instance(identifier, {}).value());

    std::optional<shell::LaunchesHeldBack> held(std::in_place, identifier);
    auto copy = claim_instance(identifier, {}).value();
    ASSERT_TRUE(copy);
    EXPECT_FALSE(held->take_back());
    held.reset();
    EXPECT_FALSE(path_exists(folder / "socket-held"));
    EXPECT_FALSE(claim_instance(identifier, {}).value()) << "the copy answers";
}

// A copy that takes over and ends before the system tells of its start leaves its socket behind, unanswered.
TEST_F(SingleInstance, AnInstanceThatStoodAsideAnswersAgainAfterACopyThatEnded) {
    const FakeClock clock;
    const auto first = claim_instance(identifier, {}).value();
    std::optional<shell::LaunchesHeldBack> held(std::in_place, identifier);
    auto copy = claim_instance(identifier, {}).value();
    ASSERT_TRUE(copy);
    copy.reset();
    EXPECT_TRUE(held->take_back());
    held.reset();
    EXPECT_FALSE(path_exists(folder / "socket-held"));
    EXPECT_FALSE(claim_instance(identifier, {}).value()) << "this instance answers again";
}

TEST_F(SingleInstance, ALockThatWasCleanedAwayLetsNoSecondOneIn) {
    const auto first = claim_instance(identifier, {}).value();
    ASSERT_TRUE(std::filesystem::remove(folder / "lock"));
    EXPECT_FALSE(claim_instance(identifier, {}).value());
}

TEST_F(SingleInstance, AFolderThatOthersCanReachIsPassedOver) {
    make_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    ::setenv("XDG_RUNTIME_DIR", home.c_str(), 1);

    EXPECT_TRUE(claim_instance(identifier, {}).value());
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_TRUE(path_exists(home / folder.filename() / "socket"));
}

}  // namespace
}  // namespace tolvan::test
