/*
 * Keeps one function for the whole process and passes failures to it; until one is set, they are
 * dropped.
 */
#include "platform/install_failure.h"

#include <utility>

namespace tolvan {
namespace {

auto& the_reporter() {
    // Never deleted, so a thread that reports while the process ends still finds it.
    static auto* const reporter = new std::function<void(const std::string&)>;
    return *reporter;
}

}  // namespace

void report_install_failures_to(std::function<void(const std::string& step)> reporter) {
    the_reporter() = std::move(reporter);
}

void report_install_failure(const std::string& step) {
    if (the_reporter()) the_reporter()(step);
}

}  // namespace tolvan
