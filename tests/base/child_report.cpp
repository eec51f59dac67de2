// Prints, as JSON, what it was started with.
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "base/json.h"

int main(int count, char** words, char** environment) {
    const auto none = tolvan::Json::array();
    tolvan::Json report{{"arguments", none}, {"descriptors", none}, {"ignored", none}, {"blocked", none}};

    for (int i = 1; i < count; ++i) report["arguments"].push_back(words[i]);
    for (char** entry = environment; *entry; ++entry) report["environment"].push_back(*entry);
    for (int number = 0; number < 1024; ++number) {
        if (::fcntl(number, F_GETFD) >= 0) report["descriptors"].push_back(number);
    }
    sigset_t blocked;
    ::sigprocmask(SIG_BLOCK, nullptr, &blocked);
    for (int signal = 1; signal < 32; ++signal) {
        struct sigaction action{};
        if (::sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) {
            report["ignored"].push_back(signal);
        }
        if (sigismember(&blocked, signal)) report["blocked"].push_back(signal);
    }
    report["input"] = std::string(std::istreambuf_iterator<char>(std::cin.rdbuf()), {});
    std::cout << tolvan::json_text(report);
}
