#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

#include "base/command.h"
#include "base/descriptor.h"

// Child processes. Safe from any number of threads at once; an error is the system's, as `system_error_text` has it.
namespace tolvan {

enum class Stream { inherited, discarded, piped };

struct Streams {
    Stream input = Stream::inherited;
    Stream output = Stream::inherited;
    Stream error = Stream::inherited;
};

// Nothing to read, and both outputs kept.
inline constexpr Streams CAPTURED{Stream::discarded, Stream::piped, Stream::piped};
inline constexpr Streams INHERITED{};

struct Ended {
    // None when a signal ended it.
    std::optional<int> exit_code;
    std::string standard_output;
    std::string standard_error;

    bool succeeded() const { return exit_code == 0; }
};

// A started process. Letting go of it closes its pipes and leaves it running; it is reaped in the background.
class Child {
  public:
    // Our ends of the streams that were piped.
    Descriptor input;
    Descriptor output;
    Descriptor error;

    explicit Child(pid_t id) : id_(id) {}
    Child(Child&& other) noexcept;
    Child& operator=(Child&& other) noexcept;
    ~Child();

    // Closes its input, drains its piped outputs together, and waits for its end.
    Result<Ended> wait();
    // Without waiting or reading: none while it runs.
    Result<std::optional<Ended>> try_wait();
    // SIGKILL. Does nothing once its end has been seen, when the id may be another process's.
    void kill() const;

  private:
    friend Result<std::optional<Ended>> run_within(const Command& command, std::chrono::nanoseconds limit);

    Result<std::optional<Ended>> reap(int options);

    pid_t id_;
};

Result<Child> start_child(const Command& command, Streams streams = INHERITED);

Result<Ended> run_to_end(const Command& command, Streams streams = CAPTURED);

// With nothing connected, so that what it leaves running cannot keep us reading. Still running after `limit`, it is
// killed, and the answer is none. The limit is kept in real time, like a program's own time-outs, whatever the clock.
// It is also killed when this process ends by `end_process`, since nobody would keep its limit then.
Result<std::optional<Ended>> run_within(const Command& command, std::chrono::nanoseconds limit);

// Kills what `run_within` runs and has not seen end, with its group. What a run left behind and ended, as a service
// it started, is not its.
void end_runs_within_limits();

// It could be started, and ended with status 0.
bool output_succeeded(const Result<Ended>& outcome);

}  // namespace tolvan
