/*
 * Drives a real shell the way a page would. A call goes in as a JSON message, the text that comes
 * back is parsed into an answer, and events are read out of the scripts that a fake window has
 * gathered. Waiting runs the host's posted tasks on the test's own thread, so a test must wait
 * through `run_until` or what is built on it.
 */
#include "support/shell_fixture.h"

#include <utility>

#include "main/generated.h"
#include "shell/page_address.h"

namespace tolvan::test {
namespace {

// As in the application, the shell outlives every thread that was handed it.
shell::Shell& start_shell(FakeHost& host) {
    // The vector itself is never deleted either. A plain static one would destroy the shells at
    // exit, while threads might still use them.
    static auto& all = *new std::vector<std::unique_ptr<shell::Shell>>;
    auto context = generated_context(page_table());
    // The page script is then nothing but the key.
    context.page_api = "%KEY%";
    // The shell takes ownership of the host here. The fixture's reference to it stays good because
    // the shell is never destroyed.
    all.push_back(
        std::make_unique<shell::Shell>(std::move(context), std::unique_ptr<FakeHost>(&host), shell::Handlers{}));
    host.run(*all.back());
    return *all.back();
}

}  // namespace

// The order of the members matters: the host must exist before the shell starts on it, and the
// windows are looked up only after `run`, with an `at` that throws if one is missing.
ShellFixture::ShellFixture() : host(*new FakeHost), core(start_shell(host)) { host.data_folder = home / "app-data"; }

ShellFixture::Replies ShellFixture::post(const shell::PageMessage& message) {
    auto replies = std::make_shared<std::vector<shell::Answer>>();
    // The callback shares the list, so a reply that comes after the test stopped waiting still has
    // a place to go. A reply with no error text must have a "value", or `at` throws.
    core.message_posted(message, [replies](const std::string& text) {
        const auto reply = Json::parse(text);
        const auto error = text_member(reply, "error");
        replies->push_back(error ? shell::Answer(std::unexpect, *error) : shell::Answer(reply.at("value")));
    });
    return replies;
}

shell::PageMessage ShellFixture::message_for(const std::string& command, const Json& arguments,
                                             const std::string& window) const {
    return {.window = window,
            .url = std::string(shell::PAGE_ROOT) + "index.html",
            .text = json_text({{"key", host.page_script}, {"command", command}, {"arguments", arguments}})};
}

shell::Answer ShellFixture::wait_for(const Replies& replies) {
    // A call without an answer becomes an error that the test can show, not a wait without end.
    if (!run_until([&] { return !replies->empty(); })) return std::unexpected("the call was never answered");
    return replies->front();
}

shell::Answer ShellFixture::call(const std::string& command, const Json& arguments, const std::string& window) {
    return wait_for(post(message_for(command, arguments, window)));
}

void ShellFixture::listen_to(const std::vector<std::string>& events) {
    for (const auto& event : events) {
        for (const char* window : {"main", "panel"})
            EXPECT_TRUE(call("plugin:event|listen", {{"event", event}}, window));
    }
}

std::vector<std::string> ShellFixture::take_events(FakeWindow& window) {
    host.run_posted_tasks();
    std::vector<std::string> events;
    // Taking the scripts empties the window's list, so the next look finds only newer events.
    for (const auto& script : std::exchange(window.scripts, {})) {
        // What lies between the first parenthesis and the last character is read as a JSON array.
        // From `f("saved","{}")` comes `["saved","{}"]`, and then "saved {}". The payload must
        // itself be a string, or `get` throws.
        const auto start = script.find('(') + 1;
        const auto parts = Json::parse("[" + script.substr(start, script.size() - start - 1) + "]");
        events.push_back(parts[0].get<std::string>() + " " + parts[1].get<std::string>());
    }
    return events;
}

bool ShellFixture::run_until(const std::function<bool()>& condition) {
    // Tasks run before each look at the condition, so it sees what they have just done.
    return eventually([&] {
        host.run_posted_tasks();
        return condition();
    });
}

}  // namespace tolvan::test
