// floor_runs COUNT PROGRAM [ARGUMENT...]: runs the program that often, by the shortest road, and prints the
// milliseconds for one run on standard error.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const int count = std::stoi(argv[1]);
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < count; ++run) {
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, argv[2], nullptr, nullptr, argv + 2, environ) != 0) return 1;
        if (waitpid(child, &status, 0) != child || status != 0) return 1;
    }
    std::cerr << std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / count;
}
