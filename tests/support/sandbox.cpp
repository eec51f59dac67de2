#include "support/sandbox.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "base/system_paths.h"

namespace tolvan::test {
namespace {

// ASCII's own separators, which no test passes in an argument.
constexpr char END_OF_RUN = '\036';
constexpr char END_OF_ARGUMENT = '\037';

// `mkdtemp` writes the real name over the X's, so it needs a string of its own. /tmp can be a
// link, as on macOS, and the resolved path equals the one that a child process reports.
Path make_root() {
    std::string name = "/tmp/tolvan-test-XXXXXX";
    return std::filesystem::canonical(::mkdtemp(name.data()));
}

// The ending closes a piece and doesn't part two, so nothing empty follows the last one. With ','
// as the ending, "a,,b," gives "a", "" and "b", and an empty text gives no piece.
std::vector<std::string> pieces(const std::string& text, char ending) {
    std::vector<std::string> all;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, ending);) all.push_back(piece);
    return all;
}

}  // namespace

// `root` is declared first in the class, since `home`, `data` and `bin` are built from it.
Sandbox::Sandbox() : root(make_root()) {
    for (const auto& folder : {home, bin, root / "runs"}) make_directories(folder);

    ::setenv("HOME", home.c_str(), 1);
    ::setenv("TOV_HOME", data.c_str(), 1);
    ::setenv("TMPDIR", root.c_str(), 1);
    ::setenv("PATH", (bin.native() + ":/usr/bin:/bin").c_str(), 1);
    // Nothing listens on this port, so a test that forgets its own server still stays on loopback.
    ::setenv("TOLVAN_BASE", "http://127.0.0.1:1", 1);
    for (const char* name : {"TOV_BIN", "TOV_RELAY", "TOLVAN_LAB", "TOLVAN_NO_TELEMETRY", "USERPROFILE",
                             "XDG_CONFIG_HOME", "XDG_DATA_HOME", "http_proxy", "https_proxy", "all_proxy"}) {
        ::unsetenv(name);
    }

    system_paths() = {.applications = root / "Applications",
                      .volumes = root / "Volumes",
                      .homebrew_bin = root / "homebrew",
                      .local_bin = root / "local",
                      .plist_buddy = bin / "PlistBuddy"};
    // Whatever a test does, the real one is out of reach.
    stand_in(bin / "pkill");
}

Sandbox::~Sandbox() { remove_path(root); }

Path Sandbox::put(const Path& path, std::string_view bytes) {
    EXPECT_TRUE(make_directories(path.parent_path()) && write_file(path, bytes)) << path;
    return path;
}

Path Sandbox::script(const Path& path, std::string_view body) {
    put(path, "#!/bin/sh\n" + std::string(body) + "\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

Path Sandbox::stand_in(const Path& path, std::string_view body) const {
    // One write a run, so that runs at the same time do not mix.
    const auto log = (root / "runs" / path.filename()).native();
    // The substitution gathers all arguments before the one write. It would strip newlines at the
    // end, but each argument is closed by a separator, so those inside survive. The loop leaves
    // "$@" as it was for `body`.
    return script(path, R"(noted=$(for word; do printf '%s\037' "$word"; done); printf '%s\036' "$noted" >> ')" + log +
                            "'\n" + std::string(body));
}

std::vector<Arguments> Sandbox::runs_of(const std::string& name) const {
    std::vector<Arguments> runs;
    for (const auto& run : pieces(read_file(root / "runs" / name).value_or(""), END_OF_RUN)) {
        runs.push_back(pieces(run, END_OF_ARGUMENT));
    }
    return runs;
}

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 30s;
    // The condition is tried before the clock is looked at, so it's tried at least once, on the
    // caller's thread.
    while (!condition()) {
        if (steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

}  // namespace tolvan::test
