/*
 * Checks the queue file in which signals wait until a command-line tool takes them. Recording
 * appends a line; a flush moves the lines to a second file, offers them to the tool one by one and
 * puts the refused ones back. The tool is a script whose runs are logged, so the tests read from
 * that log what was offered and in which order.
 */
#include "signals/signal_queue.h"

#include <set>
#include <thread>

#include "platform/home_folder.h"
#include "support/fake_clock.h"
#include "support/sandbox.h"

namespace tolvan::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Milliseconds, and the same moment at which the fake clock starts.
constexpr std::uint64_t NOW = 1'800'000'000'000;
constexpr std::uint64_t WEEK = 604'800'000;

// A queue line without data. The type goes in unescaped, so a test can also write bytes that are
// not valid UTF-8.
std::string line(const std::string& type, std::uint64_t at = NOW) {
    return R"({"at":)" + std::to_string(at) + R"(,"type":")" + type + "\"}\n";
}

class SignalQueue : public Sandbox {
  protected:
    SignalQueue() {
        // The home folder is searched anew each time, so there is no tool until a test calls
        // install_tool.
        deliver_signals_through({
            .find = [] { return is_file(home_folder() / "tov") ? std::optional(home_folder() / "tov") : std::nullopt; },
            .command = [](const Arguments& args) -> Result<Command> { return Command{home_folder() / "tov", args}; },
        });
    }

    // It refuses the types that begin with "refused", and holds on to "slow" until the file `go` is there.
    void install_tool() const {
        // The script's second argument is the type, after the word "signal". The wait also ends
        // when the home folder is gone, so that no script outlives its test for long.
        stand_in(home / "tov", R"(case $2 in
            refused*) exit 1 ;;
            slow) until [ -e "$HOME/go" ] || [ ! -d "$HOME" ]; do sleep 0.01; done ;;
        esac)");
    }

    Arguments offered_types() const {
        Arguments types;
        for (const auto& run : runs_of("tov")) types.push_back(run.at(1));
        return types;
    }

    FakeClock& clock = lasting_fake_clock();
    const Path queue = data / "feedback/app-pending.jsonl";
    const Path sending = data / "feedback/app-pending.sending";
};

TEST_F(SignalQueue, EachSignalIsWrittenOnceAndWaitsForATool) {
    // The caller's "app" gives way to the program's version, which makes the first two signals the
    // same, and they end up as one line.
    record_signal("failed", {{"step", "copy"}, {"app", "mine"}});
    record_signal("failed", {{"step", "copy"}});
    // Times are rounded down: 1,999 microseconds later is stored as one millisecond later.
    clock.advance(1'999us);
    record_signal("failed", {{"step", "reopen"}});
    flush_signals();
    EXPECT_EQ(read_file(queue), R"({"at":1800000000000,"data":{"app":"0.15.1","step":"copy"},"type":"failed"})"
                                "\n"
                                R"({"at":1800000000001,"data":{"app":"0.15.1","step":"reopen"},"type":"failed"})"
                                "\n");
    EXPECT_FALSE(path_exists(sending));
}

TEST_F(SignalQueue, ARecordedSignalIsDeliveredAtOnceEvenBehindALineThatWasCutShort) {
    install_tool();
    // There is no newline at the end, so a signal appended as it is would join the broken line and
    // be lost with it.
    put(queue, R"({"at":18)");
    record_signal("failed", {{"step", "copy"}});
    // No flush is called here; recording alone has to start the delivery, which runs in the
    // background.
    ASSERT_TRUE(eventually([&] { return !path_exists(queue) && !path_exists(sending); }));
    EXPECT_THAT(runs_of("tov"), ElementsAre(Arguments{"signal", "failed", R"({"app":"0.15.1","step":"copy"})", "--at",
                                                      "1800000000000"}));
}

TEST_F(SignalQueue, NothingHappensWhenTelemetryIsOff) {
    ::setenv("TOLVAN_NO_TELEMETRY", "", 1);
    // With a tool at hand, only the setting can be what keeps the line in the queue.
    install_tool();
    put(queue, line("earlier"));
    record_signal("failed", Json::object());
    flush_signals();
    EXPECT_EQ(read_file(queue), line("earlier"));
}

TEST_F(SignalQueue, ABadLineCostsOnlyItself) {
    install_tool();
    // A time has to be a whole number from 0 that fits 64 bits; 18446744073709551616 is one too
    // many. A signal exactly a week old is still offered, one a millisecond older is dropped, and
    // a time to come is no obstacle. The last line counts although no newline ends it.
    const Arguments lines{
        line("first"),
        "\n \nnot json\n[]\n",
        line("\xFF"),
        line(""),
        std::string(100'000, '[') + "\n",
        R"({"at":1.8e12,"type":"fraction"})"
        "\n",
        R"({"at":-1,"type":"negative"})"
        "\n",
        R"({"at":18446744073709551616,"type":"huge"})"
        "\n",
        line("expired", NOW - WEEK - 1),
        line("a week old", NOW - WEEK),
        line("future", NOW + 2 * WEEK),
        R"({"type": "refused", "at": 1800000000000})"
        "\r\n",
        R"({"at":1800000000000,"data":{"b": 1, "a": 2},"type":"last"})",
    };
    std::string bytes;
    for (const auto& next : lines) bytes += next;
    put(queue, bytes);
    flush_signals();

    EXPECT_THAT(offered_types(), ElementsAre("first", "a week old", "future", "refused", "last"));
    EXPECT_EQ(runs_of("tov").front().at(2), "null");
    // Data is written anew for the tool, with sorted keys and no spaces, whereas the refused line
    // below returns to the queue as it stood, less its carriage return.
    EXPECT_EQ(runs_of("tov").back().at(2), R"({"a":2,"b":1})");
    EXPECT_EQ(read_file(queue), "{\"type\": \"refused\", \"at\": 1800000000000}\n");
    EXPECT_FALSE(path_exists(sending));
}

TEST_F(SignalQueue, AnUnfinishedDeliveryIsTakenUpFirst) {
    install_tool();
    put(sending, line("alone"));
    flush_signals();
    // What an earlier delivery left is offered before the queue, and its cut end is dropped.
    put(sending, line("refused") + R"({"cut)");
    put(queue, line("newer"));
    flush_signals();

    EXPECT_THAT(offered_types(), ElementsAre("alone", "refused", "newer"));
    EXPECT_EQ(read_file(queue), line("refused"));
    EXPECT_FALSE(path_exists(sending));
}

TEST_F(SignalQueue, LinesStayInDeliveryUntilTheyAreBackInTheQueue) {
    install_tool();
    const auto lines = line("refused") + line("slow");
    put(queue, lines);
    std::thread flush(flush_signals);
    // By now the first line has been refused and the tool is held up by the second.
    EXPECT_TRUE(eventually([&] { return offered_types().size() == 2; }));
    EXPECT_EQ(read_file(sending), lines);
    // Has to return at once without offering anything: waiting for the other flush would hang, as
    // `go` is not there yet.
    flush_signals();
    EXPECT_EQ(offered_types().size(), 2);

    // With a folder in its place the queue cannot be written.
    make_directories(queue);
    put(home / "go", "");
    flush.join();
    // The refused line could not go back, so the whole file is kept, even the line that the tool
    // took.
    EXPECT_EQ(read_file(sending), lines);
}

TEST_F(SignalQueue, SignalsRecordedDuringFlushesAreNeitherLostNorDoubled) {
    install_tool();
    constexpr size_t THREADS = 4;
    constexpr size_t EACH = 25;
    std::vector<std::thread> recorders;
    for (size_t thread = 0; thread < THREADS; ++thread) {
        recorders.emplace_back([thread] {
            // Gives every signal a type of its own: thread 2 at step 3 records "53".
            for (size_t i = 0; i < EACH; ++i) record_signal(std::to_string(thread * EACH + i), Json::object());
        });
    }
    for (auto& recorder : recorders) recorder.join();
    // Flushes are repeated because a signal recorded during one may have to wait for the next.
    ASSERT_TRUE(eventually([&] {
        flush_signals();
        return !path_exists(queue) && !path_exists(sending);
    }));

    const auto types = offered_types();
    EXPECT_EQ(types.size(), THREADS * EACH);
    // The count alone could hide one lost and one doubled signal; 100 different types among 100
    // runs rule that out.
    EXPECT_EQ(std::set(types.begin(), types.end()).size(), THREADS * EACH);
}

}  // namespace
}  // namespace tolvan::test
