#include "shell/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "base/clock.h"
#include "base/environment.h"
#include "base/json.h"
#include "base/thread.h"

namespace tolvan::shell {
namespace {

using namespace std::chrono_literals;

constexpr auto RETRY_PAUSE = 10ms;
constexpr int MOST_TRIES = 500;

// Whoever could reach the socket could raise the window, or pose as the running instance and keep Tolvan from starting.
bool make_private_directory(const Path& path) {
    ::mkdir(path.c_str(), 0700);
    struct stat found{};
    return ::lstat(path.c_str(), &found) == 0 && S_ISDIR(found.st_mode) && found.st_uid == ::geteuid() &&
           (found.st_mode & 0077) == 0;
}

Result<Path> socket_path(const std::string& identifier) {
    for (const auto& base : {env_bytes("TMPDIR"), env_bytes("XDG_RUNTIME_DIR"), std::optional<std::string>("/tmp")}) {
        if (!base || !base->starts_with('/')) continue;
        auto path = Path(*base) / (identifier + "-" + std::to_string(::geteuid())) / "socket";
        const bool fits = path.native().size() < sizeof(sockaddr_un::sun_path);
        if (fits && make_private_directory(path.parent_path())) return path;
    }
    return std::unexpected("there is no private folder for the single-instance socket");
}

// `attach` is `bind` or `connect`.
Result<Descriptor> socket_at(const Path& path, int (*attach)(int, const sockaddr*, socklen_t)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.native().copy(address.sun_path, sizeof address.sun_path - 1);
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM, 0));
    if (!socket || ::fcntl(socket.number(), F_SETFD, FD_CLOEXEC) != 0 ||
        attach(socket.number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return std::unexpected(system_error_text(errno));
    }
    return socket;
}

// A socket that nobody could reach while a copy of ours was being started.
Path held_back(const Path& socket) { return socket.native() + "-held"; }

// The lock of each claim that this process holds, by the claim's socket. The application claims once; where a process
// claims one socket again, the first claim that still lives is the one that stands aside.
struct HeldLocks {
    std::mutex guard;
    std::map<Path, int> by_socket;
};
// Never destroyed, as a claim may outlive everything else.
auto& held_locks = *new HeldLocks;

int held_lock_of(const Path& socket) {
    const std::lock_guard guard(held_locks.guard);
    const auto found = held_locks.by_socket.find(socket);
    return found == held_locks.by_socket.end() ? -1 : found->second;
}

// The name that an instance standing aside keeps its socket under is left alone: should this claim end while that
// instance waits to hear whether its copy started, it takes the claim back and answers under it again.
Result<InstanceClaim> take_over(const Path& path, Descriptor lock) {
    remove_path(path);
    auto socket = socket_at(path, ::bind);
    if (!socket) return std::unexpected(socket.error());
    if (::listen(socket->number(), SOMAXCONN) != 0) return std::unexpected(system_error_text(errno));
    {
        const std::lock_guard guard(held_locks.guard);
        held_locks.by_socket.try_emplace(path, lock.number());
    }
    return InstanceClaim(std::move(lock), std::move(*socket));
}

}  // namespace

InstanceClaim::~InstanceClaim() {
    if (!lock) return;
    const std::lock_guard guard(held_locks.guard);
    std::erase_if(held_locks.by_socket, [&](const auto& held) { return held.second == lock.number(); });
}

namespace {

bool answers(const Path& path) { return socket_at(path, ::connect).has_value(); }

// One JSON list: the working directory, then the arguments.
bool hand_over(const Path& path, Arguments words) {
    std::error_code ignored;
    words.insert(words.begin(), std::filesystem::current_path(ignored));
    const auto socket = socket_at(path, ::connect);
    return socket && socket->write_all(json_text(words));
}

void take_launch(const Descriptor& connection, const SecondLaunchHandler& handler) {
    const auto launch = parse_json(connection.read_to_end().value_or(""));
    if (!launch || !launch->is_array()) return;
    Arguments words;
    for (const auto& word : *launch) {
        if (word.is_string()) words.push_back(word);
    }
    if (!words.empty()) handler({words.begin() + 1, words.end()}, words.front());
}

}  // namespace

Result<std::optional<InstanceClaim>> claim_instance(const std::string& identifier, const Arguments& arguments) {
    const auto path = socket_path(identifier);
    if (!path) return std::unexpected(path.error());
    Descriptor lock(::open((path->parent_path() / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!lock) return std::unexpected(system_error_text(errno));

    // The holder of the lock may not be listening yet, or may be on its way out.
    for (int tries = 0; tries < MOST_TRIES; ++tries) {
        // The socket first: a lock file that is some days old may have been swept out of the temporary folder.
        if (hand_over(*path, arguments)) return std::nullopt;
        if (::flock(lock.number(), LOCK_EX | LOCK_NB) == 0) return take_over(*path, std::move(lock));
        the_clock().sleep_for(RETRY_PAUSE);
    }
    return std::unexpected("another instance is running and doesn't answer");
}

void listen_for_launches(InstanceClaim claim, SecondLaunchHandler handler) {
    start_thread([held = std::make_shared<InstanceClaim>(std::move(claim)), handler = std::move(handler)] {
        while (true) {
            if (const Descriptor connection{::accept(held->socket.number(), nullptr, nullptr)}) {
                take_launch(connection, handler);
            } else {
                the_clock().sleep_for(RETRY_PAUSE);
            }
        }
    });
}

// The socket keeps listening under its other name; only a connection by its own name fails.
LaunchesHeldBack::LaunchesHeldBack(const std::string& identifier) {
    const auto path = socket_path(identifier);
    if (!path) return;
    if (::rename(path->c_str(), held_back(*path).c_str()) == 0) socket_ = *path;
    lock_ = held_lock_of(*path);
    stood_aside_ = lock_ != -1 && ::flock(lock_, LOCK_UN) == 0;
}

bool LaunchesHeldBack::take_back() {
    const bool ours = !stood_aside_ || ::flock(lock_, LOCK_EX | LOCK_NB) == 0;
    stood_aside_ = false;
    if (socket_) {
        const auto held = held_back(*socket_);
        // Over a socket that nobody answers, left by a copy that took over and ended; but not over one that answers,
        // as after a sweep of the temporary folder let another instance in.
        const bool over_dead_one = ours && ::link(held.c_str(), socket_->c_str()) != 0 && !answers(*socket_);
        if (!over_dead_one || ::rename(held.c_str(), socket_->c_str()) != 0) ::unlink(held.c_str());
    }
    socket_.reset();
    return ours;
}

LaunchesHeldBack::~LaunchesHeldBack() {
    if (socket_ || stood_aside_) std::ignore = take_back();
}

}  // namespace tolvan::shell
