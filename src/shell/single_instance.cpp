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

// One instance runs for each person. It holds an exclusive lock on the file "lock" and listens on the socket
// "socket", both in a folder of that person's own. A launch asks at the socket first: whoever answers is the instance,
// and is handed the launch's arguments. When nobody answers, the lock decides who becomes the instance. The lock is
// the truth, because it ends with its process however that process ends; the socket is only the way to reach its
// holder, and its file stays behind after a crash.
//
// While the instance starts a copy of itself to take its place, it stands aside: it hides its socket under another
// name and frees its lock, so that the copy takes over as it would after a crash. Should the copy not start, the
// instance takes the lock and the name back, unless another instance has taken them meanwhile.
namespace tolvan::shell {
namespace {

using namespace std::chrono_literals;

constexpr auto RETRY_PAUSE = 10ms;
constexpr int MOST_TRIES = 500;

// Whoever could reach the socket could raise the window, or pose as the running instance and keep Tolvan from starting.
// So the folder must be a folder (`lstat`: not a link that somebody planted), ours, and closed to everybody else.
bool make_private_directory(const Path& path) {
    ::mkdir(path.c_str(), 0700);
    struct stat found{};
    return ::lstat(path.c_str(), &found) == 0 && S_ISDIR(found.st_mode) && found.st_uid == ::geteuid() &&
           (found.st_mode & 0077) == 0;
}

// In the first of the temporary folders whose private folder can be made, and where the path fits a socket's address.
Result<Path> socket_path(const std::string& identifier) {
    for (const auto& base : {env_bytes("TMPDIR"), env_bytes("XDG_RUNTIME_DIR"), std::optional<std::string>("/tmp")}) {
        if (!base || !base->starts_with('/')) continue;
        auto path = Path(*base) / (identifier + "-" + std::to_string(::geteuid())) / "socket";
        const bool fits = path.native().size() < sizeof(sockaddr_un::sun_path);
        if (fits && make_private_directory(path.parent_path())) return path;
    }
    return std::unexpected("there is no private folder for the single-instance socket");
}

// `attach` is `bind` or `connect`. Kept from child processes: a child that outlived us and still held the listening
// socket would take in launches that nobody answers.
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

// Where an instance that stands aside hides its socket. A file's name is all that a connection goes by, so under
// this one the socket keeps listening and nobody reaches it.
Path hidden_name(const Path& socket) { return socket.native() + "-held"; }

// The lock of each claim that this process holds, by the claim's socket, so that `LaunchesHeldBack`, which knows only
// the identifier, can free the right one. A lock belongs to an open file, not to the process, so a second claim in the
// same process contends with the first as another process would. The application claims once; where a test plays the
// copy in the same process and claims one socket again, the first claim that still lives is the one that stands aside.
struct ClaimedLocks {
    std::mutex guard;
    std::map<Path, int> by_socket;
};
// Never destroyed, as a claim may outlive everything else.
auto& claimed_locks = *new ClaimedLocks;

int claimed_lock_of(const Path& socket) {
    const std::lock_guard guard(claimed_locks.guard);
    const auto found = claimed_locks.by_socket.find(socket);
    return found == claimed_locks.by_socket.end() ? -1 : found->second;
}

// Only the holder of the lock comes here, just after nobody answered at the socket. A file under the socket's name is
// then one left by an instance that has ended, and goes so that the name can be bound again.
//
// The hidden name of an instance that stands aside is left alone: should the copy that claims here end while that
// instance still waits to hear whether it started, the instance takes the claim back and answers under its own name.
Result<InstanceClaim> take_over(const Path& path, Descriptor lock) {
    remove_path(path);
    auto socket = socket_at(path, ::bind);
    if (!socket) return std::unexpected(socket.error());
    if (::listen(socket->number(), SOMAXCONN) != 0) return std::unexpected(system_error_text(errno));
    {
        const std::lock_guard guard(claimed_locks.guard);
        claimed_locks.by_socket.try_emplace(path, lock.number());
    }
    return InstanceClaim(std::move(lock), std::move(*socket));
}

}  // namespace

InstanceClaim::~InstanceClaim() {
    if (!lock) return;
    const std::lock_guard guard(claimed_locks.guard);
    std::erase_if(claimed_locks.by_socket, [&](const auto& claimed) { return claimed.second == lock.number(); });
}

namespace {

bool answers(const Path& path) { return socket_at(path, ::connect).has_value(); }

// One JSON list: the working directory, then the arguments. An instance that listens but does not accept yet, as while
// it starts, takes the connection all the same and reads it later.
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

// A socket's own name comes back only to an instance that holds the lock again; the hidden name goes in any case.
void give_name_back(const Path& socket, bool still_ours) {
    const auto hidden = hidden_name(socket);
    if (still_ours) {
        // A link adds a name only where no file has it yet, so it never takes the name from another socket.
        if (::link(hidden.c_str(), socket.c_str()) == 0) {
            ::unlink(hidden.c_str());
            return;
        }
        // The name is taken. A socket that nobody answers was left by a copy that took over and then ended, before
        // the system gave up on starting it; left there, it would keep every later launch waiting for us in vain, so
        // ours replaces it, in one step. One that answers belongs to an instance that a sweep of the temporary folder
        // let in beside us, and keeps its name. While we hold the lock, no other launch takes over between the question
        // and the rename.
        if (!answers(socket) && ::rename(hidden.c_str(), socket.c_str()) == 0) return;
    }
    ::unlink(hidden.c_str());
}

}  // namespace

Result<std::optional<InstanceClaim>> claim_instance(const std::string& identifier, const Arguments& arguments) {
    const auto path = socket_path(identifier);
    if (!path) return std::unexpected(path.error());
    // Kept from child processes, which would otherwise hold the lock on after we end.
    Descriptor lock(::open((path->parent_path() / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!lock) return std::unexpected(system_error_text(errno));

    // Nobody answers, yet the lock is held: its holder has taken it and does not listen yet, or it is on its way out
    // and its lock has not ended with it yet. Either passes soon. Of launches that find the lock free at once, one
    // takes it; the others find it answering in a later round.
    for (int tries = 0; tries < MOST_TRIES; ++tries) {
        // The socket first: a lock file that is some days old may have been swept out of the temporary folder. A
        // launch that went by the lock would then lock a new file of that name at once, beside the running instance
        // that holds the old one.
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

// A rename, not a new socket: the socket that the listener's thread accepts on keeps listening, with the connections
// that wait on it, and taking it back needs only its name. The copy, finding nobody at that name, goes on to the lock.
// The lock is freed, not closed, so that it can be taken back; held, it would keep the copy waiting while the system
// may wait for the copy, until the copy gave up.
LaunchesHeldBack::LaunchesHeldBack(const std::string& identifier) {
    const auto path = socket_path(identifier);
    if (!path) return;
    if (::rename(path->c_str(), hidden_name(*path).c_str()) == 0) name_to_give_back_ = *path;
    lock_ = claimed_lock_of(*path);
    lock_freed_ = lock_ != -1 && ::flock(lock_, LOCK_UN) == 0;
}

// Without waiting: a lock that somebody else holds now is the copy's, started after all, or a later launch's. Where no
// lock was freed, nothing changed hands, and this process goes on as it was.
bool LaunchesHeldBack::take_back() {
    const bool still_ours = !lock_freed_ || ::flock(lock_, LOCK_EX | LOCK_NB) == 0;
    lock_freed_ = false;
    if (name_to_give_back_) give_name_back(*name_to_give_back_, still_ours);
    name_to_give_back_.reset();
    return still_ours;
}

LaunchesHeldBack::~LaunchesHeldBack() {
    if (name_to_give_back_ || lock_freed_) std::ignore = take_back();
}

}  // namespace tolvan::shell
