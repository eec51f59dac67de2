/*
 * Finds the running program's own path, writes messages to standard error, and ends the process at
 * once, with or without such a message.
 */
#include "base/this_process.h"

#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/process.h"

#ifdef __APPLE__
extern "C" int _NSGetExecutablePath(char* buffer, std::uint32_t* size);
#endif

namespace tolvan {

std::optional<Path> executable_path() {
    std::error_code error;
#ifdef __APPLE__
    std::array<char, PATH_MAX> buffer{};
    std::uint32_t size = PATH_MAX;
    // It fails when the path does not fit the buffer.
    if (_NSGetExecutablePath(buffer.data(), &size) != 0) return std::nullopt;
    // The path as given may be relative or lead through links, which this resolves.
    auto path = std::filesystem::canonical(buffer.data(), error);
#else
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
#endif
    if (error) return std::nullopt;
    return path;
}

void end_process(int status) {
    end_runs_within_limits();
    // `_Exit` need not write out what is still buffered, so it is done here.
    std::fflush(stdout);
    std::_Exit(status);
}

void report(std::string_view message) { std::fputs((std::string(message) + "\n").c_str(), stderr); }

void fail_fatally(std::string_view message) {
    report(message);
    end_process(101);
}

}  // namespace tolvan
