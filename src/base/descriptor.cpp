/*
 * Wraps the system calls on a file descriptor so that callers need not deal with interrupted or
 * partial transfers, and makes pipes out of two such owners.
 */
#include "base/descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <mutex>

namespace tolvan {

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    close();
    number_ = std::exchange(other.number_, -1);
    return *this;
}

void Descriptor::close() {
    // The number is cleared before the call, so a second close, or the destructor's, does nothing.
    if (number_ >= 0) ::close(std::exchange(number_, -1));
}

Result<bool> Descriptor::read_some(std::string& bytes) const {
    std::array<char, 8192> buffer;
    while (true) {
        const ssize_t count = ::read(number_, buffer.data(), buffer.size());
        if (count >= 0) {
            bytes.append(buffer.data(), count);
            return count > 0;
        }
        // A signal that arrives before any byte is no failure; the read is tried again.
        if (errno != EINTR) return std::unexpected(system_error_text(errno));
    }
}

Result<std::string> Descriptor::read_to_end() const {
    std::string bytes;
    while (true) {
        const auto more = read_some(bytes);
        if (!more) return std::unexpected(more.error());
        if (!*more) return bytes;
    }
}

bool Descriptor::write_all(std::string_view bytes) const {
    static std::once_flag once;
    // Holds for the whole process from the first write on; a write without a reader then fails
    // with EPIPE.
    std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });

    while (!bytes.empty()) {
        const ssize_t count = ::write(number_, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        // A pipe may take only a part: if 4 of 10 bytes go out, the next round writes the other 6.
        if (count > 0) bytes.remove_prefix(count);
    }
    return true;
}

Result<Pipe> make_pipe() {
    std::array<int, 2> ends{};
#ifdef __linux__
    // The flag is set in one step with the pipe, so a program that another thread starts meanwhile
    // cannot inherit the ends.
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) return std::unexpected(system_error_text(errno));
#else
    // Not atomic, which is harmless: `spawn` closes everything that it was not told to pass on.
    if (::pipe(ends.data()) != 0) return std::unexpected(system_error_text(errno));
    for (const int end : ends) ::fcntl(end, F_SETFD, FD_CLOEXEC);
#endif
    return Pipe{Descriptor(ends[0]), Descriptor(ends[1])};
}

}  // namespace tolvan
