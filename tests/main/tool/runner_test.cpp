/*
 * Covers how the tool is found, run and answered for. A place named by TOV_BIN comes before three
 * fixed ones; the file found there is run with a changed environment, and the caller gets its
 * standard output or, if it fails, one line of its error output. The tests put small scripts in
 * those places and read the result.
 */
#include "main/tool/runner.h"

#include "base/system_paths.h"
#include "main/tool/locator.h"
#include "support/sandbox.h"

namespace tolvan::test {
namespace {

class Runner : public Sandbox {
  protected:
    const Path tool = home / ".local/bin/tov";
};

TEST_F(Runner, PlacesAreTriedInOrderAndOnlyFilesCount) {
    const auto link = root / "link";
    std::filesystem::create_symlink(put(root / "elsewhere", ""), link);
    ::setenv("TOV_BIN", link.c_str(), 1);
    const std::array others{tool, system_paths().homebrew_bin / "tov", system_paths().local_bin / "tov"};
    for (const auto& place : others) put(place, "");

    // Each round turns the winning place into a folder of the same name, so the next round also
    // shows that folders are passed over. The link is answered as itself, not as its target.
    for (const auto& place : {link, others[0], others[1], others[2]}) {
        EXPECT_EQ(find_tov(), place);
        remove_path(place);
        make_directories(place);
    }
    EXPECT_EQ(find_tov(), std::nullopt);
}

TEST_F(Runner, TheFileThatWasFoundIsTheOneThatRuns) {
    script(bin / "tov", "echo from the search path");
    // A bare name in TOV_BIN is found in the current folder. Started by that name alone, it would
    // be searched for in PATH.
    std::filesystem::current_path(script(home / "tov", "echo chosen").parent_path());
    ::setenv("TOV_BIN", "tov", 1);
    EXPECT_EQ(run_tov({}), "chosen\n");
}

TEST_F(Runner, AnswersTheOutputOrTheToolsLastWord) {
    const auto failure = [](const char* text) { return Result<std::string>(std::unexpect, text); };
    // Success gives the output untrimmed. Failure gives the last error line that isn't blank,
    // without any "tov: " at its very start, cut to 1000 bytes at a whole character: after 998
    // zeros, an e with its accent takes 3 bytes and is dropped whole, as is U+0600 with the digit
    // it belongs to. A line of just "tov: " isn't blank and leaves an empty message, while no line
    // at all gives "tov failed".
    const std::pair<const char*, Result<std::string>> cases[] = {
        {R"(printf ' a\377\n'; echo noise >&2)", " a\ufffd\n"},
        {R"(echo out; printf 'A\nB\n\n \302\240\n' >&2; exit 2)", failure("B")},
        {R"(printf 'tov: tov: no \377 tov: here\r\n' >&2; exit 1)", failure("no \ufffd tov: here")},
        {R"(printf '  tov: indented ' >&2; exit 1)", failure("  tov: indented ")},
        {R"(echo 'tov: ' >&2; exit 1)", failure("")},
        {R"(echo ' ' >&2; exit 1)", failure("tov failed")},
        {R"(printf 'A\n%02000d\n' 0 >&2; exit 1)", std::unexpected(std::string(1000, '0'))},
        {R"(printf '%0999d\360\237\230\200\n' 0 >&2; exit 1)", std::unexpected(std::string(999, '0'))},
        {R"(printf '%0998de\314\201\n' 0 >&2; exit 1)", std::unexpected(std::string(998, '0'))},
        {R"(printf '%0998d\330\200123\n' 0 >&2; exit 1)", std::unexpected(std::string(998, '0'))},
        {R"(echo dying >&2; kill -9 $$)", failure("dying")},
    };
    for (const auto& [body, answer] : cases) {
        script(tool, body);
        EXPECT_EQ(run_tov({}), answer) << body;
    }
    // A file that may not be run is still found, so the error comes from starting it.
    std::filesystem::permissions(tool, std::filesystem::perms::owner_read);
    EXPECT_EQ(run_tov({}), failure("Permission denied (os error 13)"));
}

TEST_F(Runner, TheToolDoesNotLearnOfTheAgentThatStartedUs) {
    for (const char* name : {"CLAUDECODE", "CLAUDE_CODE_ENTRYPOINT", "TOV_SESSION", "TOV_WOKEN", "TOV_HOPS",
                             "TOV_THREAD", "CODEX_THREAD_ID", "UNRELATED"}) {
        ::setenv(name, "marked", 1);
    }
    script(tool, "env | grep =marked");
    EXPECT_EQ(run_tov({}), "UNRELATED=marked\n");
}

TEST_F(Runner, SearchPathIsExtendedWhereItCanBe) {
    const auto rest =
        ":" + system_paths().homebrew_bin.native() + ":" + system_paths().local_bin.native() + ":/usr/bin:/bin";
    // The old PATH stays as it is, with empty parts and duplicates. An unset HOME falls back to
    // USERPROFILE, but an empty one gives the relative .local/bin. A colon in HOME can't be
    // written in PATH, so PATH is then left alone, as it is when unset.
    const struct {
        const char* path;
        const char* home;
        std::optional<std::string> extended;
    } cases[] = {
        {"/bin::/x", "/home", "/bin::/x:/home/.local/bin" + rest},
        {"", nullptr, ":/profile/.local/bin" + rest},
        {"/x", "", "/x:.local/bin" + rest},
        {"/x", "/a:b", std::nullopt},
        {nullptr, "/home", std::nullopt},
    };
    ::setenv("TOV_BIN", script(tool, "").c_str(), 1);
    ::setenv("USERPROFILE", "/profile", 1);
    for (const auto& given : cases) {
        given.path ? ::setenv("PATH", given.path, 1) : ::unsetenv("PATH");
        given.home ? ::setenv("HOME", given.home, 1) : ::unsetenv("HOME");
        // This holds only the changes to the environment, so an untouched PATH is missing from it.
        const auto changes = tov_command({})->environment;
        ASSERT_EQ(changes.contains("PATH"), given.extended.has_value());
        if (given.extended) {
            EXPECT_EQ(changes.at("PATH"), given.extended);
        }
    }
}

}  // namespace
}  // namespace tolvan::test
