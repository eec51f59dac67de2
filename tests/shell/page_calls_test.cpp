/*
 * Sends page calls to the shell as messages and reads the answer or refusal from the list of
 * replies that each post hands back. The fixture installs one command, echo, which resolves with
 * its own arguments and counts its runs, so a test can tell a refused call from one that ran. The
 * tests go from the form of a call and its sender to the permission table, events and jobs that
 * block.
 */
#include <future>

#include "shell/blocking_pool.h"
#include "shell/permissions.h"
#include "shell/shell_calls.h"
#include "support/shell_fixture.h"

namespace tolvan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class PageCalls : public ShellFixture {
  protected:
    PageCalls() {
        app.handlers.command = [this](shell::App&, const shell::PageCall& made) {
            // A handler that returns false disowns the call, and the page is then told that the
            // command was not found.
            if (made.command != "echo") return false;
            ++commands_run;
            made.resolve(made.arguments);
            return true;
        };
    }

    // Posts the message and expects exactly one reply. A call that succeeds gives "answered",
    // which matches none of the refusals the tests look for, so they fail on it.
    std::string refusal(const shell::PageMessage& message) {
        const auto replies = post(message);
        const auto answer = wait_for(replies);
        EXPECT_EQ(replies->size(), 1);
        return answer ? "answered" : answer.error();
    }

    int commands_run = 0;
};

TEST_F(PageCalls, ACommandGetsItsArgumentsAndAnUnknownOneIsNamed) {
    EXPECT_EQ(call("echo", {{"text", "é\n\"😀"}}, "panel"), Json({{"text", "é\n\"😀"}}));
    EXPECT_EQ(call("echo"), Json::object());
    EXPECT_EQ(refusal(message_for("Echo")), "command not found: Echo");
}

TEST_F(PageCalls, AMalformedCallIsRefusedOnceAndHarmsNothing) {
    // Carries the page's real key, so the texts built on it are refused for their form and not for
    // a wrong key.
    const auto start = R"({"key":")" + host.page_script + R"(",)";
    // The last two hold half a surrogate pair, and brackets that do match but nest 50,000 deep.
    for (const auto& text : {
             std::string(),
             std::string("[1,"),
             start + R"("command":7})",
             start + R"("command":"echo","arguments":[]})",
             start + R"("command":"echo","arguments":{"text":"\ud800"}})",
             start + R"("command":"echo","arguments":{"a":)" + std::string(50'000, '[') + std::string(50'000, ']') +
                 "}}",
         }) {
        auto message = message_for("echo");
        message.text = text;
        EXPECT_THAT(refusal(message), StartsWith("malformed call")) << text.substr(0, 100);
    }
    EXPECT_EQ(commands_run, 0);
    // A good call afterwards shows that the refused ones left the shell working.
    EXPECT_TRUE(call("echo"));
}

TEST_F(PageCalls, OnlyTheTopFrameOfOurOwnPagesGetsThrough) {
    // Each message departs from a valid one in a single point: a foreign host, a host that merely
    // begins like ours, a frame below the top one, a wrong key.
    std::vector messages(4, message_for("echo"));
    messages[0].url = "https://example.com/";
    messages[1].url = "app://localhost.example.com/";
    messages[2].from_top_frame = false;
    messages[3].text = R"({"key":"a guess","command":"echo"})";
    for (const auto& message : messages) EXPECT_THAT(refusal(message), StartsWith("not allowed"));
    EXPECT_EQ(commands_run, 0);

    EXPECT_TRUE(core.may_navigate("app://localhost/panel.html"));
    // In the second address localhost is only the user name; the host is example.com.
    for (const char* url : {"https://example.com/", "app://localhost@example.com/", "file:///etc/passwd", "data:,"}) {
        EXPECT_FALSE(core.may_navigate(url)) << url;
    }
}

TEST_F(PageCalls, ThePermissionTableDecidesOnShellCalls) {
    EXPECT_EQ(app.context().permissions.size(), 93);
    EXPECT_EQ(call("plugin:app|version", nullptr, "panel"), "0.23.31");
    EXPECT_TRUE(call("plugin:window|start_dragging") && call("plugin:window|internal_toggle_maximize"));
    EXPECT_TRUE(main_window.dragged && main_window.maximized && !panel.dragged);

    // This call passes the table but nothing carries it out, so its refusal differs from that of
    // the calls the table closes.
    EXPECT_THAT(refusal(message_for("plugin:window|theme")), StartsWith("not provided"));
    for (const char* closed :
         {"plugin:window|set_title", "plugin:window|toggle_maximize", "plugin:notification|notify"}) {
        EXPECT_THAT(refusal(message_for(closed)), StartsWith("not allowed"));
    }
    EXPECT_THAT(refusal(message_for("plugin:app|version", nullptr, "other")), StartsWith("not allowed"));
}

TEST_F(PageCalls, EveryCallThatTheShellCarriesOutIsOpenToBothPages) {
    const auto provided = shell::provided_shell_calls();
    EXPECT_EQ(provided.size(), 5);
    for (const auto name : provided) {
        EXPECT_TRUE(shell::is_allowed(app.context().permissions, name, "main") &&
                    shell::is_allowed(app.context().permissions, name, "panel"))
            << name;
    }
}

TEST_F(PageCalls, EventsReachThePagesThatListen) {
    // Nobody listens yet, so this event must not turn up in the list taken below.
    app.emit("status");
    listen_to({"status"});
    EXPECT_TRUE(call("plugin:event|unlisten", {{"event", "status"}}, "panel"));
    std::thread([&] { app.emit("status", {{"a", 1}}); }).join();
    EXPECT_THAT(take_events(main_window), ElementsAre(R"(status {"a":1})"));
    EXPECT_THAT(take_events(panel), IsEmpty());
}

TEST_F(PageCalls, SlowJobsAnswerInTheOrderTheyEndAndOnlyOnce) {
    std::promise<void> release;
    // The future is shared because each call copies it into its job, and a plain future cannot be
    // copied.
    app.handlers.command = [released = release.get_future().share()](shell::App&, const shell::PageCall& made) {
        shell::run_blocking(made.resolve, [made, released]() -> shell::Answer {
            if (made.command == "throws") throw std::runtime_error("broken");
            released.wait();
            // The job answers by itself and then returns another answer; only the first may reach
            // the page.
            made.resolve("first");
            return "second";
        });
        return true;
    };
    const auto slow = post(message_for("slow"));
    // Posted after the slow call but answered before it: the exception becomes a refusal while the
    // slow job still waits.
    EXPECT_EQ(refusal(message_for("throws")), "the task failed: broken");
    EXPECT_THAT(*slow, IsEmpty());
    release.set_value();
    EXPECT_EQ(wait_for(slow), "first");
    // Once the test holds the only reference to the list, nothing is left that could add a reply,
    // so the count below is final.
    EXPECT_TRUE(run_until([&] { return slow.use_count() == 1; }));
    EXPECT_EQ(slow->size(), 1);
}

}  // namespace
}  // namespace tolvan::test
