#pragma once

#include <functional>
#include <string>

namespace tolvan {

// Installing happens unseen, so a failure is only reported, as the name of its step. Those who send reports on lie
// above this folder; they leave their function here once, before setup.
void report_install_failures_to(std::function<void(const std::string& step)> reporter);

// From any thread.
void report_install_failure(const std::string& step);

}  // namespace tolvan
