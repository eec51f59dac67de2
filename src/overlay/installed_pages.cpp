#include "overlay/installed_pages.h"

#include "base/json.h"
#include "platform/tov_home.h"

namespace tolvan {
namespace {

constexpr int SHELL_LEVEL = 5;

}  // namespace

Path overlay_directory() { return tov_home() / "app"; }

std::optional<std::string> installed_ui_version() {
    const auto directory = overlay_directory();
    const auto mark = parse_json(read_file(directory / "shell.json").value_or(""));
    if (!mark) return std::nullopt;
    const auto& needs = member(*mark, "needs");
    if (!needs.is_number_unsigned() || needs != SHELL_LEVEL) return std::nullopt;
    return read_text(directory / "version");
}

}  // namespace tolvan
