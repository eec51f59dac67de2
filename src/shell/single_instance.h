#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "base/command.h"
#include "base/descriptor.h"
#include "base/files.h"

namespace tolvan::shell {

// Held by the one running instance. The socket carries the word from a later launch. When nobody answers there, the
// lock decides who takes over, because it ends with its process however that ends.
struct InstanceClaim {
    InstanceClaim(Descriptor held_lock, Descriptor listening)
        : lock(std::move(held_lock)), socket(std::move(listening)) {}
    InstanceClaim(InstanceClaim&&) noexcept = default;
    InstanceClaim& operator=(InstanceClaim&&) = delete;
    // Its lock is then no longer one that a `LaunchesHeldBack` may free: the descriptor's number may soon name another
    // file.
    ~InstanceClaim();

    Descriptor lock;
    Descriptor socket;
};

// None when another instance is running; it has then been handed the arguments and the working directory.
Result<std::optional<InstanceClaim>> claim_instance(const std::string& identifier, const Arguments& arguments);

using SecondLaunchHandler = std::function<void(const Arguments& arguments, const std::string& directory)>;

// Keeps the claim for the rest of the process, and calls the handler on a thread of its own.
void listen_for_launches(InstanceClaim claim, SecondLaunchHandler handler);

// While this instance starts another copy of itself to take its place, it stands aside: nobody reaches its socket and
// its lock is free, so the copy becomes the instance as soon as it runs, however long the system takes to report that
// it started. Only for the instance that holds the claim.
class LaunchesHeldBack {
  public:
    explicit LaunchesHeldBack(const std::string& identifier);
    LaunchesHeldBack(const LaunchesHeldBack&) = delete;
    LaunchesHeldBack& operator=(const LaunchesHeldBack&) = delete;
    ~LaunchesHeldBack();

    // The copy has started, and this process is about to end. The hidden name stays behind, unanswered, until the next
    // instance that stands aside hides its socket under it.
    void for_good() {
        name_to_give_back_.reset();
        lock_freed_ = false;
    }

    // The copy did not start. False when another instance took the claim meanwhile (the copy, started after all, or a
    // later launch): this process then has nothing left to answer, and ends.
    bool take_back();

  private:
    // The socket's own name, while the socket is hidden under another.
    std::optional<Path> name_to_give_back_;
    // Of the claim that stands aside; -1 when this process holds none for the identifier.
    int lock_ = -1;
    bool lock_freed_ = false;
};

}  // namespace tolvan::shell
