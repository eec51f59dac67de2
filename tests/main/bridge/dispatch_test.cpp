#include "main/bridge/dispatch.h"

#include "support/shell_fixture.h"

namespace tolvan::test {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Dispatch : public ShellFixture {
  protected:
    Dispatch() { app.handlers.command = dispatch_command; }

    // As JSON text, or the rejection.
    std::string answer_to(const std::string& command, const Json& arguments = nullptr) {
        const auto answer = call(command, arguments);
        return answer ? json_text(*answer) : "rejected: " + answer.error();
    }

    const Path tool = home / ".local/bin/tov";
};

TEST_F(Dispatch, NamesMustMatchExactly) {
    for (const char* name : {"Quit", "quit ", "qui", ""}) {
        // Fails the test if it is called: a name that is not known gives false and leaves the
        // answer to the caller.
        const auto unanswered = [](const shell::Answer&) { ADD_FAILURE(); };
        EXPECT_FALSE(dispatch_command(app, {name, Json::object(), unanswered})) << name;
    }
}

TEST_F(Dispatch, TheFirstBadArgumentIsNamedAndNothingRuns) {
    // With the tool in place, a command that ran in spite of its bad argument would show up in
    // runs_of.
    stand_in(tool);
    const struct {
        std::string command;
        const char* arguments;
        std::string key;
        const char* found;
    } cases[] = {
        {"tov", "{}", "args", "nothing"},
        {"tov", R"({"args": "status"})", "args", "string"},
        {"tov", R"({"args": ["status", 1]})", "args", "array"},
        {"notify", "{}", "title", "nothing"},
        {"notify", R"({"title": "", "body": null})", "body", "null"},
        {"panel_height", R"({"height": "300"})", "height", "string"},
        {"set_login_item", R"({"on": 1})", "on", "number"},
    };
    // The last column is the type that was found. A missing key is "nothing" while an explicit
    // null is "null", and a list with one number among its strings is rejected as an "array". In
    // the notify case with an empty title it is the body that is named, so an empty string passes
    // as a title.
    for (const auto& [command, arguments, key, found] : cases) {
        EXPECT_THAT(answer_to(command, Json::parse(arguments)),
                    AllOf(HasSubstr("rejected: "), HasSubstr("`" + command + "`"), HasSubstr("`" + key + "`"),
                          testing::EndsWith(found)));
    }
    EXPECT_TRUE(runs_of("tov").empty());
    EXPECT_TRUE(host.notifications.empty());
}

TEST_F(Dispatch, OptionalArgumentsAreNullAndExtraOnesIgnored) {
    listen_to({"open"});
    EXPECT_EQ(answer_to("open_main"), "null");
    EXPECT_EQ(answer_to("open_main", {{"target", {{"current", "c1"}}}, {"app", 1}}), "null");
    EXPECT_THAT(take_events(main_window), ElementsAre("open null", R"(open {"current":"c1"})"));

    // Without a target the notification still carries "open" with null, and empty texts are passed
    // on as they are.
    answer_to("notify", {{"title", "Title"}, {"body", "Body"}});
    answer_to("notify", {{"title", ""}, {"body", ""}, {"open", {{"settings", true}}}});
    EXPECT_THAT(host.notifications, ElementsAre(testing::FieldsAre("Title", "Body", R"({"open":null})"),
                                                testing::FieldsAre("", "", R"({"open":{"settings":true}})")));
}

TEST_F(Dispatch, SlowRunsProceedTogetherAndHoldNothingUp) {
    // With exactly one argument the script waits for the file "go", then prints that argument. It
    // also stops waiting when the home directory disappears, so a failed test leaves no script
    // looping.
    stand_in(tool, R"(while [ $# = 1 ] && [ -d "$HOME" ] && [ ! -e "$HOME/go" ]; do sleep 0.1; done; printf %s "$1")");
    std::vector<Replies> slow;
    for (int i = 0; i < 40; ++i) slow.push_back(post(message_for("tov", {{"args", {std::to_string(i)}}})));
    // None of the 40 can end before "go" exists, so seeing 40 runs means that all of them were
    // started side by side.
    ASSERT_TRUE(run_until([&] { return runs_of("tov").size() == slow.size(); }));

    // No arguments means no waiting, so this answer has to arrive while the 40 are still held up.
    EXPECT_EQ(answer_to("tov", {{"args", Json::array()}}), R"("")");
    // The s suffix keeps the zero byte inside the string. Such an argument cannot be passed to a
    // process, and the command is rejected.
    EXPECT_EQ(answer_to("tov", {{"args", {"a\0b"s}}}), "rejected: Invalid argument (os error 22)");
    put(home / "go", "");
    // Each reply must carry its own number, which shows that answers are not mixed up between
    // runs.
    for (size_t i = 0; i < slow.size(); ++i) EXPECT_EQ(wait_for(slow[i]).value(), std::to_string(i));
}

TEST_F(Dispatch, EnvironmentIsReadAfreshButTheInstallIdIsNot) {
    auto expected =
        Json{{"os", "macos"}, {"home", home}, {"lab", nullptr}, {"relay", "http://127.0.0.1:1"}, {"telemetry", true}};
    const auto first = call("env_info").value();
    // Read only after the first call, when the id is on disk.
    expected["install"] = read_file(*host.data_folder / "install-id").value();
    EXPECT_EQ(first, expected);

    // The id's file is gone, yet the second answer must hold the same id, so it comes from memory.
    remove_path(*host.data_folder);
    put(data / "config.json", R"({"relay": "http://relay/"})");
    ::unsetenv("HOME");
    ::setenv("USERPROFILE", "/a\xFF", 1);
    ::setenv("TOLVAN_LAB", " two ", 1);
    ::setenv("TOLVAN_NO_TELEMETRY", "0", 1);
    // Without HOME the home comes from USERPROFILE, with the invalid byte replaced. The lab keeps
    // its spaces, the relay loses its final slash, and "0" turns telemetry off like any other
    // value.
    expected.update({{"home", "/a\ufffd"}, {"lab", " two "}, {"relay", "http://relay"}, {"telemetry", false}});
    EXPECT_EQ(call("env_info").value(), expected);
}

TEST_F(Dispatch, CurrentsFileIsTextOrNull) {
    EXPECT_EQ(answer_to("currents_file"), "null");
    // An empty file is an empty text, and the contents need not be JSON. Bytes that are not UTF-8
    // give null, just as a missing file does.
    for (const auto& [bytes, answer] : {std::pair{"", R"("")"}, {"not json\n", R"("not json\n")"}, {"\xFF", "null"}}) {
        put(data / "currents.json", bytes);
        EXPECT_EQ(answer_to("currents_file"), answer);
    }
}

}  // namespace
}  // namespace tolvan::test
