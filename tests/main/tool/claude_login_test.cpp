/*
 * Drives the two-step sign-in against shell scripts that play the tool. Starting runs the script,
 * reads its output up to the first https address and returns that; finishing writes the code to
 * the same process and judges how it ends. The process stays pending between the two calls, so it
 * must be finished or killed before the fixture's destructor looks for children.
 */
#include "main/tool/claude_login.h"

#include <future>

#include "support/children.h"
#include "support/fake_clock.h"

namespace tolvan::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

const std::string URL = "https://claude.example/authorize?a=b";
const std::string ASKS = "echo " + URL + "; ";
// It outlives any test, so a test sees no children left only when it was killed.
const std::string LINGERS = "exec sleep 100";
constexpr const char* SIGNED_IN = R"({"claude_signed_out": false})";
constexpr const char* SIGNED_OUT = R"({"claude_signed_out": true})";

class ClaudeLogin : public Sandbox {
  protected:
    ClaudeLogin() {
        for (const char* opener : {"open", "xdg-open"}) script(bin / opener, R"(echo "$1" >> "$HOME/opened")");
    }

    ~ClaudeLogin() override { EXPECT_TRUE(no_children_are_left()); }

    void install_tool(const std::string& login, const std::string& status = SIGNED_OUT) const {
        // The status sits in single quotes in the script, so it may not contain one itself.
        stand_in(home / ".local/bin/tov", "if [ \"$1\" = status ]; then echo '" + status + "'; exit; fi\n" + login);
    }

    size_t status_checks() const { return std::ranges::count(runs_of("tov"), Arguments{"status", "--json"}); }
};

TEST_F(ClaudeLogin, OpensTheFirstAddressAndHandsOverTheTrimmedCode) {
    // More chatter than a pipe holds, on either side of the address, which comes in two pieces.
    install_tool(
        "seq 30000; printf 'Visit https://claude.'; printf 'example/authorize?a=b \\r\\n'; "
        "echo https://second.example; seq 30000; cat > \"$HOME/code\"");
    // Each seq prints 168,894 bytes, so the second would block before cat is reached unless the
    // output is still read after the address was found.
    EXPECT_EQ(claude_login_start_task(), URL);
    EXPECT_EQ(claude_login_finish_task("\u00a0 a#b c\n"), Result<>());
    // The no-break space and the line end are trimmed, the inner space stays, and CR LF is added.
    // As cat ends only at the end of its input, that must be closed too.
    EXPECT_EQ(read_file(home / "code"), "a#b c\r\n");
    EXPECT_THAT(runs_of("tov"), ElementsAre(Arguments{"claude-login"}));
    EXPECT_TRUE(eventually([&] { return read_file(home / "opened") == URL + "\n"; }));
    EXPECT_EQ(claude_login_finish_task("again"), std::unexpected("Start again."));
}

TEST_F(ClaudeLogin, AnAddressNeedsNoLineEnd) {
    install_tool("printf " + URL);
    EXPECT_EQ(claude_login_start_task(), URL);
    kill_login_child();
}

TEST_F(ClaudeLogin, OutputWithoutAnAddressFailsAtOnce) {
    // The test never moves this clock, so the failures are expected from the output alone. In the
    // third case a line that isn't UTF-8 ends the search, although a good address follows.
    const FakeClock stopped;
    // Searching so long a line again after every read would take minutes.
    const std::string rubbish = "printf '\\377'; head -c 100000000 /dev/zero";
    for (const auto& login :
         Arguments{"exit 0", "echo http://plain.example", "printf '\\377\\n'; " + ASKS + LINGERS, rubbish}) {
        install_tool(login);
        EXPECT_EQ(claude_login_start_task(), std::unexpected("Claude didn't start its sign-in.")) << login;
        EXPECT_EQ(claude_login_finish_task("code"), std::unexpected("Start again."));
    }
}

TEST_F(ClaudeLogin, ASilentToolIsGivenThirtySeconds) {
    FakeClock clock;
    install_tool(LINGERS);
    auto start = std::async(std::launch::async, claude_login_start_task);
    // Six steps make the 30 s, but the other thread may read its starting time after some of them,
    // so the clock can end later than that.
    EXPECT_TRUE(eventually([&] {
        clock.advance(5s);
        return start.wait_for(150ms) == std::future_status::ready;
    }));
    EXPECT_EQ(start.get(), std::unexpected("Claude didn't start its sign-in."));
    EXPECT_GE(clock.uptime(), 30s);
}

TEST_F(ClaudeLogin, RestartingAndCancellingEndThePendingProcess) {
    install_tool(ASKS + LINGERS);
    EXPECT_EQ(claude_login_start_task(), URL);
    EXPECT_EQ(claude_login_start_task(), URL);
    kill_login_child();
    kill_login_child();
    EXPECT_EQ(claude_login_finish_task("code"), std::unexpected("Start again."));
}

TEST_F(ClaudeLogin, AfterAFailedProcessOnlyAClearStatusIsSuccess) {
    const Result<> refused = std::unexpected("That code didn't work.");
    // The process exits with 1 each time, so the status decides. Only a literal false will do: 0,
    // a missing key and 50,000 open brackets, a test of the parser's depth, leave the code
    // refused.
    const std::pair<std::string, Result<>> cases[] = {
        {SIGNED_IN, {}},
        {SIGNED_OUT, refused},
        {R"({"claude_signed_out": 0})", refused},
        {"{}", refused},
        {std::string(50'000, '['), refused},
    };
    for (const auto& [status, outcome] : cases) {
        // Its input is closed before it speaks, so the code is written to a pipe that nobody reads.
        install_tool("exec <&-; " + ASKS + "exit 1", status);
        ASSERT_EQ(claude_login_start_task(), URL);
        EXPECT_EQ(claude_login_finish_task("code"), outcome) << status.substr(0, 40);
    }
}

TEST_F(ClaudeLogin, ALingeringProcessIsEndedOnceClaudeIsSignedIn) {
    FakeClock clock;
    install_tool(ASKS + LINGERS, SIGNED_IN);
    ASSERT_EQ(claude_login_start_task(), URL);
    EXPECT_EQ(claude_login_finish_task("code"), Result<>());
    // The wait itself moves the fake clock. The status is first asked for after 10 s, not at once.
    EXPECT_EQ(clock.uptime(), 10s);
    EXPECT_EQ(status_checks(), 1);
}

TEST_F(ClaudeLogin, ALingeringProcessIsGivenTwoMinutes) {
    FakeClock clock;
    install_tool(ASKS + LINGERS);
    ASSERT_EQ(claude_login_start_task(), URL);
    EXPECT_EQ(claude_login_finish_task("code"), std::unexpected("Claude didn't answer."));
    EXPECT_EQ(clock.uptime(), 120s);
    // At one check every 10 s, 12 fit into 120 s; the thirteenth has to come without further
    // waiting.
    EXPECT_EQ(status_checks(), 13);
}

}  // namespace
}  // namespace tolvan::test
