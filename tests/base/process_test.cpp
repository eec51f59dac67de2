/*
 * Starts real child processes and checks what they inherit, how their ends are reported and that
 * none is left behind. Most tests go through run_to_end or run_within; those about a child still
 * running use start_child. What a child was given is learnt from child_report, a helper program
 * that prints it as JSON.
 */
#include "base/process.h"

#include <fcntl.h>

#include <csignal>
#include <thread>

#include "base/json.h"
#include "base/this_process.h"
#include "base/thread.h"
#include "support/children.h"

namespace tolvan::test {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::EndsWith;
using testing::StartsWith;

class Process : public Sandbox {
  protected:
    // Replaces the command's program with the helper beside the test executable, so callers set
    // only arguments and environment. The output is parsed only as the child's whole standard
    // output, and value() throws if it is not JSON.
    static Json report_of(Command command) {
        command.program = executable_path()->parent_path() / "child_report";
        const auto ended = run_to_end(command);
        EXPECT_TRUE(output_succeeded(ended));
        return parse_json(ended->standard_output).value();
    }

    static Command shell(const std::string& line) { return {"sh", {"-c", line}}; }
};

TEST_F(Process, ArgumentsArriveByteForByte) {
    const Arguments arguments{"", "two words", "$(touch x); `y` | * ~ \\ ' \"", "line\r\nbreak", "--", "å\u202e🦊"};
    const auto report = report_of({.arguments = arguments});
    EXPECT_EQ(report["arguments"], Json(arguments));
    EXPECT_EQ(report["input"], "");
}

TEST_F(Process, EnvironmentIsInheritedWithItsChanges) {
    // GONE_NOT starts with the name of the variable to be removed, so a match on the bare prefix
    // would take it too.
    for (const char* name : {"KEPT", "GONE", "GONE_NOT", "CHANGED"}) ::setenv(name, "a=b", 1);
    const Arguments environment =
        report_of({.environment = {{"GONE", std::nullopt}, {"CHANGED", "c"}, {"NEW", ""}}})["environment"];
    EXPECT_THAT(environment, testing::IsSupersetOf({"KEPT=a=b", "GONE_NOT=a=b", "CHANGED=c", "NEW="}));
    EXPECT_THAT(environment, Contains(StartsWith("GONE=")).Times(0));
    // Once, because a change must replace the inherited entry and not add a second one.
    EXPECT_THAT(environment, Contains(StartsWith("CHANGED=")).Times(1));
}

TEST_F(Process, ChildInheritsNoDescriptorAndNoSignalSetting) {
    // Opened without O_CLOEXEC, so a plain exec would hand it to the child.
    const Descriptor not_closed_on_exec(::open("/dev/null", O_RDONLY));
    // Ignored signals and the blocked mask both survive an exec, so starting a child has to reset
    // each of them.
    std::signal(SIGPIPE, SIG_IGN);
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR1);
    ::pthread_sigmask(SIG_BLOCK, &blocked, nullptr);

    const auto report = report_of({});
    EXPECT_EQ(report["descriptors"], Json({0, 1, 2}));
    EXPECT_EQ(report["ignored"], Json::array());
    EXPECT_EQ(report["blocked"], Json::array());
}

TEST_F(Process, StartErrorsCarryTheSystemsNumber) {
    const auto program = stand_in(bin / "program");
    const std::pair<Command, std::string> cases[] = {
        {{root / "missing"}, "(os error 2)"},
        {{put(root / "not-executable", "#!/bin/sh\n")}, "(os error 13)"},
        {{program, {"before\0after"s}}, "(os error 22)"},
        {{program.native() + "\0after"s}, "(os error 22)"},
        {{program, {}, {{"NAME", "before\0after"s}}}, "(os error 22)"},
    };
    for (const auto& [command, ending] : cases) {
        const auto ended = run_to_end(command);
        ASSERT_FALSE(ended) << ending;
        EXPECT_THAT(ended.error(), EndsWith(ending));
    }
    EXPECT_TRUE(runs_of("program").empty());
    EXPECT_TRUE(no_children_are_left());
}

TEST_F(Process, OnlyExitStatusZeroIsSuccess) {
    EXPECT_TRUE(output_succeeded(run_to_end(shell("exit 0"))));
    EXPECT_EQ(run_to_end(shell("exit 3"))->exit_code, 3);
    // The shell kills itself, and an end by signal has no exit code to give.
    const auto killed = run_to_end(shell("kill -9 $$"));
    EXPECT_EQ(killed->exit_code, std::nullopt);
    EXPECT_FALSE(output_succeeded(killed));
}

TEST_F(Process, NeitherFullPipeStallsTheChild) {
    // Each stream gets far more than a pipe holds, in turns, so reading one to its end before the
    // other would leave the child blocked in a write for ever.
    const auto ended =
        run_to_end(shell("for i in 1 2; do head -c 500000 /dev/zero >&2; head -c 700000 /dev/zero; done"));
    EXPECT_EQ(ended->standard_error.size(), 1'000'000);
    EXPECT_EQ(ended->standard_output.size(), 1'400'000);
}

TEST_F(Process, ARunWithALimitEndsByItself) {
    using namespace std::chrono_literals;
    // The outer result tells whether the run could be started, the inner one is empty when the
    // limit passed first.
    const auto in_time = run_within(shell("exit 3"), 1min);
    ASSERT_TRUE(in_time && *in_time);
    EXPECT_EQ((*in_time)->exit_code, 3);

    const auto late = run_within(shell("exec sleep 600"), 100ms);
    ASSERT_TRUE(late);
    EXPECT_FALSE(late->has_value());

    // What it started and waits on goes with it: left, a wait for ever would stay for ever, one more at each try.
    const auto waited_on = root / "waited-on";
    // The limit is two seconds so that the shell has time to write down the id of its sleep, which
    // is read below.
    const auto waiting = run_within(shell("sleep 600 & echo $! > '" + waited_on.native() + "'; wait"), 2s);
    ASSERT_TRUE(waiting);
    EXPECT_FALSE(waiting->has_value());
    const auto waited_on_id = std::stoi(read_file(waited_on).value());
    EXPECT_TRUE(eventually([&] { return !is_running(waited_on_id); }));
    ::kill(waited_on_id, SIGKILL);

    // As a set-up that starts a service leaves it, with our streams in its hands were they pipes.
    const auto left = root / "left";
    const auto leaving = run_within(shell("sleep 600 & echo $! > '" + left.native() + "'; exit 4"), 1min);
    ASSERT_TRUE(leaving && *leaving);
    EXPECT_EQ((*leaving)->exit_code, 4);
    ::kill(std::stoi(read_file(left).value()), SIGKILL);

    EXPECT_FALSE(run_within({root / "missing"}, 1min));
    EXPECT_TRUE(no_children_are_left());
}

// As a quit finds the tool's set-up: nobody would keep its limit, and it would run unwatched beside the next start's.
TEST_F(Process, ARunWithALimitEndsWithTheProcess) {
    using namespace std::chrono_literals;
    const auto started = root / "started";
    const auto left = root / "left";
    // A forked copy is the process that ends, so the test can look at what outlives it.
    const pid_t ending = ::fork();
    if (ending == 0) {
        // A run that ended and left a service behind, and one still under way.
        (void)run_within(shell("sleep 600 & echo $! > '" + left.native() + "'"), 1min);
        // The run blocks its caller, hence the thread. The loop below waits for the shell's id, so
        // that the process ends only when this run is truly under way.
        start_thread([&] { (void)run_within(shell("echo $$ > '" + started.native() + "'; exec sleep 600"), 1min); });
        while (read_file(started).value_or("").empty()) std::this_thread::sleep_for(10ms);
        end_process(0);
    }
    ASSERT_GT(ending, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(ending, &status, 0), ending);
    const auto under_way = std::stoi(read_file(started).value());
    EXPECT_TRUE(eventually([&] { return !is_running(under_way); }));
    const auto service = std::stoi(read_file(left).value());
    // Its own run had already ended, so the end of the process must not reach it.
    EXPECT_TRUE(is_running(service));
    ::kill(service, SIGKILL);
    ::kill(under_way, SIGKILL);
}

// Outside the sandbox, whose own writes would already have disarmed the signal.
TEST(DeadChild, WritingToItOnlyFails) {
    // With the default setting a write to a pipe without a reader kills the writer, here the test
    // itself.
    std::signal(SIGPIPE, SIG_DFL);
    auto child = start_child({"true"}, {.input = Stream::piped});
    // While the child still lived, the text could simply land in the pipe's buffer and the write
    // would succeed.
    ASSERT_TRUE(eventually([&] { return child->try_wait()->has_value(); }));
    EXPECT_FALSE(child->input.write_all("anyone there?"));
}

TEST_F(Process, ManyThreadsEachGetTheirOwnChildAndPipes) {
    std::vector<std::thread> threads;
    for (int i = 0; i < 16; ++i) {
        // The number is copied, since the loop goes on changing it while the threads run.
        threads.emplace_back([i] {
            for (int run = 0; run < 4; ++run) {
                const Arguments own{std::to_string(i), std::to_string(run)};
                const auto report = report_of({.arguments = own});
                EXPECT_EQ(report["arguments"], Json(own));
                // A pipe end that leaked from a child started at the same moment on another thread
                // would show up here.
                EXPECT_EQ(report["descriptors"], Json({0, 1, 2}));
            }
        });
    }
    for (auto& thread : threads) thread.join();
}

TEST_F(Process, ChildrenThatNobodyWaitsForAreReaped) {
    constexpr Streams WAITING{.input = Stream::piped};
    start_child(shell("exit 0"));
    start_child({"sleep", {"100"}})->kill();
    {
        // One cat is dropped by assignment and the other by the end of the block, both while still
        // waiting for input.
        auto replaced = *start_child({"cat"}, WAITING);
        EXPECT_EQ(replaced.try_wait().value(), std::nullopt);
        replaced = *start_child({"cat"}, WAITING);
    }
    EXPECT_TRUE(no_children_are_left());
}

}  // namespace
}  // namespace tolvan::test
