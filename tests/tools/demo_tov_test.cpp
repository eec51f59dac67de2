// The tests of the application trust the demo tool to be as strict as the real one, and to lose nothing.

#include <sys/stat.h>

#include <set>

#include "base/json.h"
#include "base/process.h"
#include "base/text.h"
#include "support/sandbox.h"

namespace tolvan::test {
namespace {

using testing::HasSubstr;

// Each test runs the real demo program as child processes, which share nothing but the files in
// the sandbox. The constructor fills these with the sample account.
class DemoTov : public Sandbox {
  protected:
    DemoTov() { answer({"demo", "seed", "sample"}); }

    // For the cases that should fail: a refusal comes back as an exit code and text for the test
    // to look at.
    static Ended tov(const Arguments& arguments) { return run_to_end({DEMO_TOV, arguments}).value(); }

    // For the cases that should succeed. A failure is noted with the tool's own words, and output
    // that isn't JSON becomes null, so the test goes on.
    static Json answer(const Arguments& arguments) {
        const auto ended = tov(arguments);
        EXPECT_TRUE(ended.succeeded()) << json_text(arguments) << ": " << ended.standard_error;
        return parse_json(ended.standard_output).value_or(Json());
    }

    // A file that is replaced gets another number.
    ino_t inode(const char* name) const {
        struct stat status{};
        EXPECT_EQ(::stat((data / name).c_str(), &status), 0) << name;
        return status.st_ino;
    }
};

TEST_F(DemoTov, TakesAValueWithADashOnlyWhenItIsGuarded) {
    // Each line breaks one rule: an unknown word, a dash without a guard, a missing value, one
    // value too many, a flag that is given a value, a guard in the middle of the command's words,
    // and a text where a number belongs.
    for (const Arguments& arguments : std::vector<Arguments>{
             {"frobnicate"},
             {"new", "-5% churn", "--json"},
             {"new", "--json"},
             {"new", "one", "two"},
             {"new", "one", "--json=yes"},
             {"people", "--", "add", "mia@example.com"},
             {"open", "--named", "-5% churn", "--with", "claude"},
             {"read", "pricing", "--after"},
             {"read", "pricing", "--after", "undefined"},
         }) {
        const auto ended = tov(arguments);
        EXPECT_EQ(ended.exit_code, 2) << json_text(arguments);
        EXPECT_THAT(ended.standard_error, testing::EndsWith("try '--help'.\n"));
    }

    // The first `--json` is the flag. The second comes after the guard and is the name.
    answer({"new", "--json", "--", "--json"});
    // Only the first equals sign parts the option from its value, so the name keeps its own.
    answer({"open", "--named=-5%=churn", "--with", "claude", "--in", "app", "--json"});
    const auto currents = answer({"demo", "state"})["currents"];
    // The first number is still free here, so the refused calls above used none up.
    EXPECT_EQ(currents.at("new-1").at("name"), "--json");
    EXPECT_EQ(currents.at("new-2").at("name"), "-5%=churn");
}

TEST_F(DemoTov, RunsThatOverlapLoseNothing) {
    constexpr std::size_t RUNS = 30;
    std::vector<Child> children;
    children.reserve(RUNS);
    for (std::size_t n = 0; n < RUNS; ++n) {
        // All are started before the first is waited for, so that they compete for the same files.
        children.push_back(start_child({DEMO_TOV, {"send", "reading", std::to_string(n)}}).value());
    }
    for (auto& child : children) EXPECT_TRUE(output_succeeded(child.wait()));
    EXPECT_EQ(split_lines(read_file(data / "demo/calls.jsonl").value()).size(), RUNS);

    // A set counts different texts, so a message stored twice can't hide one that was lost.
    std::set<Json> texts;
    const auto read = answer({"read", "reading", "--json"});
    for (const auto& message : read.at("messages")) texts.insert(message.at("text"));
    EXPECT_EQ(texts.size(), RUNS);
}

TEST_F(DemoTov, RewritesOnlyTheFilesThatChanged) {
    const auto status = inode("status.json");
    const auto currents = inode("currents.json");
    // A new name concerns the Currents and not the status, so just one of the two files may be
    // replaced.
    answer({"rename", "reading", "Books"});
    EXPECT_EQ(inode("status.json"), status);
    EXPECT_NE(inode("currents.json"), currents);
}

TEST_F(DemoTov, AnAgentWorksAfterTheCallerHasItsAnswer) {
    const auto working = [] { return answer({"demo", "state"})["currents"]["pricing"]["working"]; };
    // A long moment holds the answer back, so that the next check surely finds the agent at work.
    answer({"demo", "patch", R"({"moment": 600000})"});
    answer({"send", "pricing", "Ready?"});
    EXPECT_EQ(working().size(), 1U);

    // The answer is already waiting under the long moment, so this passes only if the change
    // reaches one that waits.
    answer({"demo", "patch", R"({"moment": 0})"});
    ASSERT_TRUE(eventually([&] { return working().empty(); }));
    EXPECT_EQ(answer({"read", "pricing"})["messages"].back()["session"]["session"], "claude:pricing-model");
}

TEST_F(DemoTov, AFaultForOneWordGoesBeforeTheOneForAll) {
    answer({"demo", "fault", "too-old"});
    answer({"demo", "fault", "fail", "no disk", "--on", "update"});
    // Both faults are set by now. `update` meets its own, and `status`, which has none, meets the
    // general one.
    EXPECT_EQ(tov({"update"}).standard_error, "tov: no disk\n");
    EXPECT_THAT(tov({"status"}).standard_error, HasSubstr("unrecognized subcommand"));

    answer({"demo", "fault", "clear", "--on", "update"});
    // With its own fault cleared, `update` succeeds although the general one was never cleared by
    // hand. The status after it shows that the update lifted that one too.
    answer({"update"});
    EXPECT_EQ(answer({"status"})["connected"], true);
}

}  // namespace
}  // namespace tolvan::test
