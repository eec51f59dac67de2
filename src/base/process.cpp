#include "base/process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <memory>
#include <mutex>
#include <set>

#include "base/spawn.h"
#include "base/thread.h"

namespace tolvan {
namespace {

constexpr pid_t REAPED = 0;

pid_t wait_for_process(pid_t id, int* status, int options) {
    while (true) {
        const pid_t ended = ::waitpid(id, status, options);
        if (ended >= 0 || errno != EINTR) return ended;
    }
}

void wait_without_reaping(pid_t id) {
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(id), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) continue;
}

// Reading one pipe to its end first would stall a child that has filled the other.
Result<std::array<std::string, 2>> drain(std::array<Descriptor, 2> pipes) {
    std::array<std::string, 2> bytes;
    while (pipes[0] || pipes[1]) {
        std::array<pollfd, 2> waits{{{pipes[0].number(), POLLIN, 0}, {pipes[1].number(), POLLIN, 0}}};
        if (::poll(waits.data(), waits.size(), -1) < 0 && errno != EINTR) {
            return std::unexpected(system_error_text(errno));
        }
        for (size_t i = 0; i < pipes.size(); ++i) {
            if (waits[i].revents == 0) continue;
            const auto more = pipes[i].read_some(bytes[i]);
            if (!more) return std::unexpected(more.error());
            if (!*more) pipes[i].close();
        }
    }
    return bytes;
}

struct Connection {
    Descriptor ours;
    Descriptor theirs;
};

Result<Connection> connection_for(Stream stream, bool is_input) {
    if (stream == Stream::inherited) return Connection{};
    if (stream == Stream::discarded) {
        Descriptor nothing(::open("/dev/null", O_RDWR | O_CLOEXEC));
        if (!nothing) return std::unexpected(system_error_text(errno));
        return Connection{.theirs = std::move(nothing)};
    }
    auto pipe = make_pipe();
    if (!pipe) return std::unexpected(pipe.error());
    if (is_input) return Connection{std::move(pipe->write_end), std::move(pipe->read_end)};
    return Connection{std::move(pipe->read_end), std::move(pipe->write_end)};
}

}  // namespace

Child::Child(Child&& other) noexcept : id_(REAPED) { *this = std::move(other); }

// The process held so far goes to `other`, whose destructor sees to it.
Child& Child::operator=(Child&& other) noexcept {
    input = std::move(other.input);
    output = std::move(other.output);
    error = std::move(other.error);
    std::swap(id_, other.id_);
    return *this;
}

Child::~Child() {
    if (id_ != REAPED) start_thread([id = id_] { wait_for_process(id, nullptr, 0); });
}

Result<Ended> Child::wait() {
    input.close();
    auto outputs = drain({std::move(output), std::move(error)});
    if (!outputs) return std::unexpected(outputs.error());
    const auto ended = reap(0);
    if (!ended) return std::unexpected(ended.error());
    return Ended{(*ended)->exit_code, std::move((*outputs)[0]), std::move((*outputs)[1])};
}

Result<std::optional<Ended>> Child::try_wait() { return reap(WNOHANG); }

void Child::kill() const {
    if (id_ != REAPED) ::kill(id_, SIGKILL);
}

Result<std::optional<Ended>> Child::reap(int options) {
    if (id_ == REAPED) return std::unexpected(system_error_text(ECHILD));
    int status = 0;
    const pid_t ended = wait_for_process(id_, &status, options);
    if (ended == 0) return std::nullopt;
    id_ = REAPED;
    if (ended < 0) return std::unexpected(system_error_text(errno));
    return WIFEXITED(status) ? Ended{.exit_code = WEXITSTATUS(status)} : Ended{};
}

namespace {

Result<Child> start(const Command& command, Streams streams, bool own_group) {
    std::array ends{connection_for(streams.input, true), connection_for(streams.output, false),
                    connection_for(streams.error, false)};
    for (const auto& end : ends) {
        if (!end) return std::unexpected(end.error());
    }
    const auto id =
        spawn(command, {std::move(ends[0]->theirs), std::move(ends[1]->theirs), std::move(ends[2]->theirs)}, own_group);
    if (!id) return std::unexpected(id.error());

    Child child(*id);
    child.input = std::move(ends[0]->ours);
    child.output = std::move(ends[1]->ours);
    child.error = std::move(ends[2]->ours);
    return child;
}

// The groups of the runs within a limit that have not ended yet. Each bears its leader's id, which is not given out
// again before the leader's end is taken, and it leaves the list before that.
struct RunsWithinLimits {
    std::mutex lock;
    std::set<pid_t> groups;
};
// Never destroyed, as the threads that wait on the runs may outlive everything else.
auto& WITHIN_LIMITS = *new RunsWithinLimits;

}  // namespace

Result<Child> start_child(const Command& command, Streams streams) { return start(command, streams, false); }

Result<Ended> run_to_end(const Command& command, Streams streams) {
    auto child = start_child(command, streams);
    if (!child) return std::unexpected(child.error());
    return child->wait();
}

Result<std::optional<Ended>> run_within(const Command& command, std::chrono::nanoseconds limit) {
    // In a group of its own, so that what it waits on is ended with it. It is listed as it starts, so that a process
    // that ends meanwhile ends it too.
    auto child = [&] {
        const std::lock_guard lock(WITHIN_LIMITS.lock);
        auto started = start(command, {Stream::discarded, Stream::discarded, Stream::discarded}, true);
        if (started) WITHIN_LIMITS.groups.insert(started->id_);
        return started;
    }();
    if (!child) return std::unexpected(child.error());

    // The timer may kill only until the end has been seen, and the end is taken only after that, so that the group it
    // kills is never another's: the group bears the id, which is not given out again before the end is taken.
    struct Timer {
        std::mutex lock;
        std::condition_variable ended_or_late;
        bool ended = false;
        bool killed = false;
    };
    const auto timer = std::make_shared<Timer>();
    start_thread([timer, limit, id = child->id_] {
        std::unique_lock lock(timer->lock);
        if (timer->ended_or_late.wait_for(lock, limit, [&] { return timer->ended; })) return;
        ::kill(-id, SIGKILL);
        timer->killed = true;
    });

    wait_without_reaping(child->id_);
    {
        const std::lock_guard lock(WITHIN_LIMITS.lock);
        WITHIN_LIMITS.groups.erase(child->id_);
    }
    bool killed = false;
    {
        const std::lock_guard lock(timer->lock);
        timer->ended = true;
        killed = timer->killed;
    }
    timer->ended_or_late.notify_one();
    auto ended = child->reap(0);
    if (ended && killed) return std::optional<Ended>();
    return ended;
}

void end_runs_within_limits() {
    const std::lock_guard lock(WITHIN_LIMITS.lock);
    for (const auto group : WITHIN_LIMITS.groups) {
        // A leader that has just ended leaves the rest of its group to run, as its run does.
        siginfo_t ended{};
        if (::waitid(P_PID, group, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == group) continue;
        ::kill(-group, SIGKILL);
    }
}

bool output_succeeded(const Result<Ended>& outcome) { return outcome && outcome->succeeded(); }

}  // namespace tolvan
