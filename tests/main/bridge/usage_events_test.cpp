/*
 * Checks which usage events leave the app and what they carry. One test lets a real request reach
 * a server on the loopback address; the other replaces curl with a script and counts its runs.
 * Both wait until no child process is left, because events are sent in the background.
 */
#include "signals/usage_events.h"

#include "base/system_paths.h"
#include "main/bridge/small_commands.h"
#include "signals/installation.h"
#include "support/children.h"
#include "support/loopback_server.h"
#include "support/shell_fixture.h"

namespace tolvan::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class UsageEvents : public ShellFixture {
  protected:
    // Written before signals_init, so that the body holds a known id.
    UsageEvents() { put(*host.data_folder / "install-id", id); }

    std::string body_for(const std::string& step) const {
        return R"({"app":"mac","event":"app","install":")" + id + R"(","step":")" + step + R"(","version":")" +
               app.context().package.version + "\"}";
    }

    const std::string id = std::string(32, 'a');
};

TEST_F(UsageEvents, ReachTheConfiguredRelay) {
    const LoopbackServer relay;
    // The final slash must not end up doubled in the request's path, and a null machine does not
    // hold events back.
    put(data / "config.json", json_text({{"relay", relay.address() + "/"}, {"machine", nullptr}}));
    signals_init(app);
    cmd_track("signin_shown");

    ASSERT_TRUE(eventually([&] { return !relay.requests().empty(); }) && no_children_are_left());
    const auto [head, body] = relay.requests().at(0);
    EXPECT_THAT(head, AllOf(StartsWith("POST /t "), HasSubstr("content-type: application/json")));
    EXPECT_EQ(body, body_for("signin_shown"));
}

TEST_F(UsageEvents, AreSentOnlyWhenEveryGateIsOpen) {
    ::setenv("TOV_SESSION", "an agent's", 1);
    // Writes down the session variable as curl sees it. The "[]" expected below means that the
    // app's own value was not handed on.
    system_paths().curl = stand_in(bin / "curl", R"(echo "[$TOV_SESSION]" > "$HOME/session")");

    track_app_event("before the id is settled");
    signals_init(app);
    // cmd_track lets none of these through: the match is exact in case and spacing, and "opened"
    // is no step it accepts.
    for (const char* step : {"opened", "Signin_shown", "signin_shown "}) cmd_track(step);
    // An empty or false machine stops the event, and so does a relay that curl could read as an
    // option. The config doubles as the step, so a wrong run names its cause.
    for (const char* config : {R"({"machine": ""})", R"({"machine": false})", R"({"relay": "-K/x"})"}) {
        put(data / "config.json", config);
        track_app_event(config);
    }
    // A config that cannot be parsed closes no gate, so the last event still goes out, to the
    // default relay.
    put(data / "config.json", "not json");
    ::setenv("TOLVAN_NO_TELEMETRY", "", 1);
    track_app_event("turned off");
    ::unsetenv("TOLVAN_NO_TELEMETRY");
    cmd_track("signin_chosen");

    ASSERT_TRUE(eventually([&] { return path_exists(home / "session"); }) && no_children_are_left());
    EXPECT_EQ(read_file(home / "session"), "[]\n");
    EXPECT_THAT(runs_of("curl"),
                ElementsAre(Arguments{"-s", "-m", "5", "-o", "/dev/null", "-H", "content-type: application/json",
                                      "--data-binary", body_for("signin_chosen"), "http://127.0.0.1:1/t"}));
}

}  // namespace
}  // namespace tolvan::test
