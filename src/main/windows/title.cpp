#include "main/windows/title.h"

#include "base/environment.h"
#include "base/text.h"

namespace tolvan {

std::optional<std::string> lab_mode() {
    auto lab = env_text("TOLVAN_LAB");
    if (lab && trimmed(*lab).empty()) return std::nullopt;
    return lab;
}

std::string app_title(const shell::App& app) {
    const auto& configured = app.context().product_name;
    const std::string name = configured.empty() ? "Tolvan" : configured;
    const auto lab = lab_mode();
    return lab ? name + " · " + *lab + " (lab)" : name;
}

}  // namespace tolvan
