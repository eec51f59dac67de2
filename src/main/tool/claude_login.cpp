#include "main/tool/claude_login.h"

#include <mutex>

#include "base/clock.h"
#include "base/json.h"
#include "base/process.h"
#include "base/text.h"
#include "main/tool/login_output.h"
#include "main/tool/runner.h"
#include "platform/system_actions.h"

namespace tolvan {
namespace {

using namespace std::chrono_literals;

constexpr auto BETWEEN_POLLS = 200ms;
constexpr auto BETWEEN_STATUS_CHECKS = 10s;
constexpr auto TIME_FOR_OUTCOME = 120s;

struct {
    std::mutex lock;
    std::optional<Child> pending;
} LOGIN_CHILD;

std::optional<Child> exchange_login_child(std::optional<Child> next) {
    const std::lock_guard lock(LOGIN_CHILD.lock);
    return std::exchange(LOGIN_CHILD.pending, std::move(next));
}

bool claude_signed_in() {
    const auto status = parse_json(run_tov({"status", "--json"}).value_or(""));
    return status && member(*status, "claude_signed_out") == false;
}

// A sign-in can succeed although its process fails or lingers, so the tool's status has the last word.
Result<> unless_signed_in(const char* failure) {
    if (claude_signed_in()) return {};
    return std::unexpected(failure);
}

Result<> await_outcome(Child& child) {
    auto& clock = the_clock();
    const auto start = clock.uptime();
    auto last_check = start;
    for (auto ended = child.try_wait(); ended; ended = child.try_wait()) {
        if (*ended) return (*ended)->succeeded() ? Result<>() : unless_signed_in("That code didn't work.");
        if (clock.uptime() - last_check >= BETWEEN_STATUS_CHECKS) {
            if (claude_signed_in()) {
                child.kill();
                return {};
            }
            last_check = clock.uptime();
        }
        if (clock.uptime() - start >= TIME_FOR_OUTCOME) break;
        clock.sleep_for(BETWEEN_POLLS);
    }
    child.kill();
    return unless_signed_in("Claude didn't answer.");
}

}  // namespace

Result<std::string> claude_login_start_task() {
    kill_login_child();
    const auto command = tov_command({"claude-login"});
    if (!command) return std::unexpected(command.error());
    auto child = start_child(*command, {.input = Stream::piped, .output = Stream::piped, .error = Stream::discarded});
    if (!child) return std::unexpected(child.error());
    auto output = std::move(child->output);
    if (!output) return std::unexpected("no output");
    exchange_login_child(std::move(*child));

    const auto url = await_login_url(std::move(output));
    if (!url) {
        kill_login_child();
        return std::unexpected("Claude didn't start its sign-in.");
    }
    open_external(*url);
    return *url;
}

Result<> claude_login_finish_task(const std::string& code) {
    auto child = exchange_login_child(std::nullopt);
    if (!child) return std::unexpected("Start again.");
    // If nobody reads it, the way the process ends will tell.
    child->input.write_all(std::string(trimmed(code)) + "\r\n");
    child->input.close();
    return await_outcome(*child);
}

void kill_login_child() {
    if (const auto child = exchange_login_child(std::nullopt)) child->kill();
}

}  // namespace tolvan
