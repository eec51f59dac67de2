/*
 * Starts a program with `posix_spawnp`. The command is first turned into a list of words and an
 * environment, and both are checked for NUL bytes. A plan then gathers the descriptor, signal and
 * group settings, and the call gets pointers into all of these, so they have to live until it
 * returns. A failure comes back as an error text.
 */
#include "base/spawn.h"

#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#ifdef __APPLE__
extern "C" char** environ;
#endif

namespace tolvan {
namespace {

std::vector<std::string> environment_of(const Command& command) {
    std::vector<std::string> entries;
    for (char** inherited = environ; *inherited; ++inherited) {
        std::string entry = *inherited;
        // An inherited entry gives way when the command names its variable, be it to replace it
        // or, without a value, to remove it. If the command names PATH, "PATH=/bin" is cut at the
        // "=" to "PATH" and left out.
        if (!command.environment.contains(entry.substr(0, entry.find('=')))) entries.push_back(std::move(entry));
    }
    for (const auto& [name, value] : command.environment) {
        if (value) entries.push_back(name + "=" + *value);
    }
    return entries;
}

std::vector<char*> pointers_to(std::vector<std::string>& texts) {
    // The extra element stays null and ends the list. The others point into `texts`, which must
    // stay alive and unchanged while they are used.
    std::vector<char*> pointers(texts.size() + 1, nullptr);
    std::ranges::transform(texts, pointers.begin(), [](std::string& text) { return text.data(); });
    return pointers;
}

bool holds_nul(const std::vector<std::string>& texts) {
    return std::ranges::any_of(texts, [](const std::string& text) { return text.contains('\0'); });
}

struct SpawnPlan {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;

    SpawnPlan(const std::array<Descriptor, 3>& streams, bool own_group) {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);

        // Ignored signals and the mask of blocked ones would otherwise pass on to the new program.
        sigset_t signals;
        sigfillset(&signals);
        posix_spawnattr_setsigdefault(&attributes, &signals);
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&attributes, &signals);
        const short FLAGS = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | (own_group ? POSIX_SPAWN_SETPGROUP : 0);
        // Zero asks for a new group that bears the child's own id. It counts only when the group
        // flag is set.
        posix_spawnattr_setpgroup(&attributes, 0);

        // The actions run in the order they are added, so these copies are made before the
        // descriptors they come from are closed.
        for (int stream = 0; stream < 3; ++stream) {
            if (streams[stream]) posix_spawn_file_actions_adddup2(&actions, streams[stream].number(), stream);
        }
        // Libraries open descriptors too, and not all of them close-on-exec.
#ifdef __APPLE__
        for (int stream = 0; stream < 3; ++stream) {
            // Under the flag below, a descriptor that no action names is closed, so a stream left
            // as ours has to be named.
            if (!streams[stream]) posix_spawn_file_actions_addinherit_np(&actions, stream);
        }
        posix_spawnattr_setflags(&attributes, FLAGS | POSIX_SPAWN_CLOEXEC_DEFAULT);
#else
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        posix_spawnattr_setflags(&attributes, FLAGS);
#endif
    }

    // A copy would destroy the same actions and attributes a second time.
    SpawnPlan(const SpawnPlan&) = delete;

    ~SpawnPlan() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
};

}  // namespace

Result<pid_t> spawn(const Command& command, const std::array<Descriptor, 3>& streams, bool own_group) {
    Arguments words{command.program.native()};
    words.insert(words.end(), command.arguments.begin(), command.arguments.end());
    auto environment = environment_of(command);
    // The system would cut the text short at the NUL and run something else than was asked for.
    if (holds_nul(words) || holds_nul(environment)) return std::unexpected(system_error_text(EINVAL));

    const SpawnPlan plan(streams, own_group);
    pid_t id = 0;
    // The error is the return value, not `errno`. A program without a slash in its name is looked
    // for in PATH.
    const int error = posix_spawnp(&id, command.program.c_str(), &plan.actions, &plan.attributes,
                                   pointers_to(words).data(), pointers_to(environment).data());
    if (error != 0) return std::unexpected(system_error_text(error));
    return id;
}

}  // namespace tolvan
