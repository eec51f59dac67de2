/*
 * Has a loopback server offer a shell script as the tool and checks what becomes of it. The first
 * caller downloads it to a temporary file, tries it with --version, moves it into place and runs
 * its set-up, while other callers wait for the same download. A marker file beside the tool lasts
 * until the set-up succeeds, so a later start can repeat it. Failures are queued as signals that
 * name the step, and reach the tool once there is one. Waits for processes take real time, but the
 * minute between attempts follows the fake clock.
 */
#include "main/tool/installer.h"

#include <algorithm>
#include <csignal>
#include <thread>

#include "base/system_paths.h"
#include "base/text.h"
#include "main/tool/locator.h"
#include "main/tool/runner.h"
#include "signals/queue_files.h"
#include "signals/signal_queue.h"
#include "support/children.h"
#include "support/fake_clock.h"
#include "support/loopback_server.h"
#include "support/sandbox.h"

namespace tolvan::test {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Installer : public Sandbox {
  protected:
    // The base ends in two slashes, yet the request is expected to be for /download/tov-macos, so
    // they must be trimmed before the path is added.
    Installer() {
        ::setenv("TOLVAN_BASE", (server.address() + "//").c_str(), 1);
        deliver_signals_through({.find = find_tov, .command = tov_command});
    }

    void offer_tool(std::string_view body, HttpResponse how = {}) {
        // The script is written and read back, so that the download carries what stand_in adds for
        // runs_of to find later.
        how.body = *read_file(stand_in(root / "tov", body));
        server.answer_with(how);
    }

    // Quick to give up, for a test that waits for it.
    static void impatient() { download_limits() = {.connect = 1s, .least_speed = 1000, .stalled = 1s}; }

    // Step is where the attempt broke off: "download", "run" for the --version check, or "install"
    // for the move into place. The signal may be written after the caller has its answer, hence
    // the wait. A folder at the installed path passes the last check.
    void expect_failure_at(const std::string& step) {
        EXPECT_EQ(run_tov({"status"}), std::unexpected("tov isn't installed."));
        EXPECT_TRUE(eventually([&] {
            return read_file(pending_path())
                .value_or("")
                .contains(R"("step":")" + step + R"("},"type":"app_tov_unusable"})");
        })) << step;
        EXPECT_FALSE(is_file(installed));
    }

    // Nothing was recorded, nor offered to the tool.
    bool told_nothing() const {
        return !path_exists(pending_path()) && std::ranges::none_of(runs_of("tov"), [](const Arguments& run) {
            return !run.empty() && run[0] == "signal";
        });
    }

    bool ran(const std::string& word) const { return std::ranges::count(runs_of("tov"), Arguments{word}) > 0; }

    // The signal reached the tool.
    bool was_told(const std::string& step) const {
        // Looks for the step in the third argument, so shorter runs are skipped before it is read.
        return eventually([&] {
            return std::ranges::any_of(runs_of("tov"), [&](const Arguments& run) {
                return run.size() > 2 && run[0] == "signal" && run[2].contains(R"("step":")" + step + '"');
            });
        });
    }

    bool queue_is_delivered() const {
        return eventually([&] { return std::filesystem::is_empty(pending_path().parent_path()); });
    }

    // Only a reference, so the clock isn't destroyed with the fixture.
    FakeClock& clock = lasting_fake_clock();
    // Answers 404 until a test offers something, so a test that offers nothing sees a failed
    // download.
    LoopbackServer server{{.status = 404}};
    const Path installed = home / ".local/bin/tov";
    const Path temporary = home / ".local/bin/tov.download";
    // Present from before the tool's "install" runs until that succeeds. A failed, hung or killed
    // set-up leaves it behind.
    const Path marker = home / ".local/bin/tov.installing";
};

TEST_F(Installer, OneDownloadServesEveryCallerAndTheWaitingSignals) {
    // The script fails and prints too much if it sees TOV_SESSION, so each caller also proves that
    // the variable set below was kept from the tool.
    offer_tool(R"(echo "$1$TOV_SESSION"; [ -z "$TOV_SESSION" ])");
    ::setenv("TOV_SESSION", "an agent's", 1);
    put(pending_path(), R"({"at":1800000000000,"type":"earlier"})");

    std::vector<std::thread> callers;
    for (int i = 0; i < 8; ++i) {
        callers.emplace_back([word = std::to_string(i)] { EXPECT_EQ(run_tov({word}), word + "\n"); });
    }
    for (auto& caller : callers) caller.join();

    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_THAT(server.requests()[0].head, testing::StartsWith("GET /download/tov-macos "));
    EXPECT_TRUE(is_file(installed) && !path_exists(temporary));
    ASSERT_TRUE(queue_is_delivered());
    const auto runs = runs_of("tov");
    // One --version, one install, eight callers and one delivery of the earlier signal make 11.
    EXPECT_EQ(runs.size(), 11);
    EXPECT_EQ(runs.at(0), Arguments{"--version"});
    EXPECT_THAT(runs, Contains(Arguments{"install"}));
    EXPECT_THAT(runs, Contains(Contains("earlier")));
}

TEST_F(Installer, AFailedDownloadIsNotRepeatedForAMinute) {
    expect_failure_at("download");
    offer_tool("");
    // One millisecond short of the minute the answer is still no, and the server sees no second
    // request.
    clock.advance(59'999ms);
    EXPECT_EQ(find_or_fetch_tov(), std::nullopt);
    EXPECT_EQ(server.requests().size(), 1);
    clock.advance(1ms);
    EXPECT_EQ(find_or_fetch_tov(), installed);
    EXPECT_TRUE(eventually([&] {
        flush_signals();
        return std::filesystem::is_empty(pending_path().parent_path());
    }));
}

TEST_F(Installer, ASiteThatStopsAnsweringIsGivenUpForAllWhoWait) {
    impatient();
    server.answer_with({.silent = true});
    // Whichever thread comes second must share the first one's failure. Were it to try for itself,
    // the server would count two requests.
    std::thread waiting([] { EXPECT_EQ(run_tov({"status"}), std::unexpected("tov isn't installed.")); });
    expect_failure_at("download");
    waiting.join();
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_FALSE(path_exists(temporary));

    offer_tool("");
    clock.advance(1min);
    EXPECT_EQ(find_or_fetch_tov(), installed);
}

TEST_F(Installer, ASlowDownloadIsWaitedForWhileItKeepsMoving) {
    impatient();
    // Pieces of 500 bytes every 100 ms make about 5000 bytes a second, well over the least speed
    // of 1000. The whole takes some 1.6 s, longer than the one-second limits, which therefore may
    // not apply to the total.
    offer_tool("# " + std::string(8000, '.'), {.piece = 500, .pause = 100ms});
    EXPECT_EQ(run_tov({"status"}), "");
    EXPECT_EQ(server.requests().size(), 1);
}

// As a tool that starts a service of its own at its first run: what it leaves running keeps no step waiting, nor the
// callers behind the download's lock.
TEST_F(Installer, WhatTheToolLeavesRunningHoldsUpNoStep) {
    offer_tool(R"(case "$1" in --version|install) sleep 30 & echo $! >> "$HOME/left";; esac)");
    EXPECT_EQ(run_tov({"status"}), "");
    const auto ids = read_file(home / "left").value_or("");
    const auto left = split_lines(ids);
    ASSERT_EQ(left.size(), 2);
    // One sleep each from --version and install. They inherit the script's output, so a step that
    // waited for its pipe to close, not just for the script to exit, would last 30 s.
    for (const auto& id : left) {
        EXPECT_TRUE(is_running(std::stoi(std::string(id)))) << "it was waited for";
        ::kill(std::stoi(std::string(id)), SIGKILL);
    }
}

TEST_F(Installer, ADownloadWhoseVersionHangsIsNoTool) {
    // The caller gives up after the first limit, while the step runs on in the background until
    // the second ends it. Here the check is killed after 1 s, and only then is the failure
    // recorded.
    set_up_limits() = {.waited = 100ms, .ended = 1s};
    offer_tool(R"([ "$1" != --version ] || exec sleep 600)");
    expect_failure_at("run");
    EXPECT_TRUE(eventually([&] { return !path_exists(temporary); }));
}

// As the system may hold a new download's first run while it checks it.
TEST_F(Installer, ADownloadWhoseCheckOutlastsTheCallersWaitIsUsedOnceItPasses) {
    set_up_limits().waited = 100ms;
    offer_tool(R"([ "$1" != --version ] || until [ -e "$HOME/checked" ]; do sleep 0.05; done)");
    EXPECT_EQ(run_tov({"status"}), std::unexpected("tov isn't installed."));
    // The download is the check's, also past the minute between attempts.
    clock.advance(1min);
    EXPECT_EQ(run_tov({"status"}), std::unexpected("tov isn't installed."));
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(is_file(temporary));

    put(home / "checked", "");
    // No caller is waiting any more: the check that was left running moves the download into place
    // by itself.
    ASSERT_TRUE(eventually([&] { return find_tov() == installed; }));
    EXPECT_EQ(run_tov({"status"}), "");
    ASSERT_TRUE(eventually([&] { return ran("install") && !path_exists(marker); }));
    // A caller that stopped waiting is no failure, so no signal may come of it.
    EXPECT_TRUE(told_nothing());
}

TEST_F(Installer, ASetUpThatWasCutShortIsMadeAgain) {
    offer_tool(R"([ "$1" != install ] || ls "$0.installing" >> "$HOME/marked")");
    EXPECT_EQ(run_tov({"status"}), "");
    // In the script $0 is the installed path, so this shows that the tool was already moved, and
    // the marker written, when "install" ran.
    EXPECT_EQ(read_file(home / "marked"), marker.native() + "\n");
    EXPECT_FALSE(path_exists(marker));

    // As a kill during "install" leaves it.
    put(marker, "");
    for (int run = 0; run < 2; ++run) EXPECT_EQ(run_tov({"status"}), "");
    ASSERT_TRUE(eventually([&] { return !path_exists(marker); }));
    const auto runs = runs_of("tov");
    ASSERT_EQ(runs.size(), 6);
    EXPECT_THAT(std::vector(runs.begin(), runs.begin() + 3),
                ElementsAre(Arguments{"--version"}, Arguments{"install"}, Arguments{"status"}));
    // The repeated set-up runs beside the callers, so its place among them isn't fixed. Two
    // callers still cause only one.
    EXPECT_THAT(std::vector(runs.begin() + 3, runs.end()),
                UnorderedElementsAre(Arguments{"install"}, Arguments{"status"}, Arguments{"status"}));
}

// As a set-up that waits on a slow service.
TEST_F(Installer, ASetUpThatOutlastsTheCallersWaitIsLetEndWell) {
    set_up_limits().waited = 100ms;
    offer_tool(R"([ "$1" != install ] || { until [ -e "$HOME/up" ]; do sleep 0.05; done; : > "$HOME/set up"; })");
    EXPECT_EQ(run_tov({"status"}), "");
    EXPECT_TRUE(path_exists(marker));
    put(home / "up", "");
    ASSERT_TRUE(eventually([&] { return !path_exists(marker); }));
    // The script writes this file last, so it shows that the set-up was left to finish and not
    // killed when the caller went on.
    EXPECT_TRUE(is_file(home / "set up"));
    EXPECT_TRUE(told_nothing());
}

// The runs that find the tool answer while its set-up hangs. The set-up ends at its limit all the same, and waits for
// the next start.
TEST_F(Installer, ASetUpThatNeverEndsHoldsUpOnlyTheDownloaderAndOnlyForAWhile) {
    set_up_limits() = {.waited = 5s, .ended = 6s};
    // Slow enough that a second caller comes while the download lasts.
    offer_tool(R"([ "$1" != install ] || exec sleep 600)", {.piece = 50, .pause = 50ms});
    std::thread downloading([] { EXPECT_EQ(run_tov({"first"}), ""); });
    // Once the request is in, the first thread is surely the downloader, and the second has to
    // wait for it.
    ASSERT_TRUE(eventually([&] { return !server.requests().empty(); }));
    std::thread waiting([] { EXPECT_EQ(run_tov({"waiting"}), ""); });

    // The waiting caller may go on as soon as the tool is in place. The downloader still waits for
    // the set-up, up to 5 s, so "first" must not have run yet.
    ASSERT_TRUE(eventually([&] { return ran("waiting"); }));
    EXPECT_EQ(run_tov({"status"}), "");
    EXPECT_TRUE(path_exists(marker) && !ran("first"));

    waiting.join();
    downloading.join();
    EXPECT_TRUE(was_told("path"));
    EXPECT_EQ(run_tov({"status"}), "");
    EXPECT_TRUE(path_exists(marker));
    // Although the marker is still there, the same process doesn't try the set-up again.
    EXPECT_EQ(std::ranges::count(runs_of("tov"), Arguments{"install"}), 1);
}

// As the next launch finds a set-up that hung when the last one ended.
TEST_F(Installer, ASetUpMadeAgainHoldsUpNobody) {
    set_up_limits().ended = 2s;
    stand_in(installed, R"([ "$1" != install ] || exec sleep 600)");
    put(marker, "");
    EXPECT_EQ(run_tov({"status"}), "");
    EXPECT_EQ(run_tov({"status"}), "");
    // The signal comes when the hung set-up is ended after 2 s; the callers before it had their
    // answers without that wait.
    EXPECT_TRUE(was_told("path"));
    EXPECT_EQ(run_tov({"status"}), "");
    EXPECT_TRUE(path_exists(marker));
    EXPECT_EQ(std::ranges::count(runs_of("tov"), Arguments{"install"}), 1);
}

TEST_F(Installer, ADownloadThatDoesNotRunIsDeleted) {
    offer_tool("exit 1");
    expect_failure_at("run");
    EXPECT_FALSE(path_exists(temporary));
}

TEST_F(Installer, AFolderWhereTheDownloadGoesIsNotEmptied) {
    offer_tool("");
    // A folder in the way makes the download fail, and the clean-up after it may not delete
    // recursively.
    put(temporary / "kept", "");
    expect_failure_at("download");
    EXPECT_TRUE(is_file(temporary / "kept"));
}

TEST_F(Installer, ADownloadThatCannotBeMovedIsLeft) {
    offer_tool("");
    // A folder at the target makes the move fail. That is step "install"; a failure of the tool's
    // own "install" command is step "path".
    make_directories(installed);
    expect_failure_at("install");
    EXPECT_TRUE(is_file(temporary));
}

TEST_F(Installer, AToolWhoseSetUpFailsIsUsedAndTold) {
    offer_tool(R"([ "$1" != install ])");
    EXPECT_EQ(run_tov({"status"}), "");
    // The four runs are --version, install, status and the signal.
    ASSERT_TRUE(eventually([&] { return runs_of("tov").size() == 4; }) && queue_is_delivered());
    EXPECT_THAT(runs_of("tov"), Contains(Contains(R"({"app":"0.15.1","step":"path"})")));
    EXPECT_TRUE(path_exists(marker));
}

TEST_F(Installer, ARedirectAwayFromTlsIsNotFollowed) {
    // Plain http on this computer is accepted as the base itself, but not as the target of a
    // redirect.
    const LoopbackServer elsewhere({.body = "#!/bin/sh\n"});
    server.answer_with({.status = 302, .location = elsewhere.address() + "/tov"});
    expect_failure_at("download");
    EXPECT_TRUE(elsewhere.requests().empty());
}

TEST_F(Installer, CurlIsStartedOnlyForATrustedSource) {
    system_paths().curl = stand_in(bin / "curl", "exit 1");
    for (const char* base : {"http://site.example", "https://site.example"}) {
        ::setenv("TOLVAN_BASE", base, 1);
        expect_failure_at("download");
        // Without this the second base would fall within the minute after the first failure and
        // never be tried.
        clock.advance(1min);
    }
    // One run for two bases: the http one is refused before curl starts.
    EXPECT_THAT(runs_of("curl"),
                ElementsAre(Arguments{"-fsSL", "--retry", "2", "--retry-max-time", "20", "--connect-timeout", "15",
                                      "--speed-limit", "1000", "--speed-time", "20", "--proto-redir", "=https", "-o",
                                      temporary, "https://site.example/download/tov-macos"}));
}

TEST(TrustedSource, IsTlsOrThisComputer) {
    for (const char* url :
         {"https://a.example/x", "http://localhost/x", "http://127.9.0.1:80/x", "http://[::1]:8/x", "http://[::1]/x"}) {
        EXPECT_TRUE(is_trusted_source(url)) << url;
    }
    for (const char* url : {"/x", "-K/x", "a.example/x", "file:///x", "ftp://localhost/x", "http://10.0.0.1/x",
                            "http://localhost.a.example/x", "http://127.0.0.1.a.example/x", "http://127.0.0.999/x",
                            "http://localhost:80@a.example/x", "http://a.example#@localhost/x", "http:///localhost"}) {
        EXPECT_FALSE(is_trusted_source(url)) << url;
    }
}

}  // namespace
}  // namespace tolvan::test
