#include "main/tool/runner.h"

#include <algorithm>

#include "base/process.h"
#include "base/text.h"
#include "main/tool/installer.h"
#include "main/tool/locator.h"
#include "platform/agent_environment.h"

namespace tolvan {
namespace {

// The tool's last word on standard error is its summary; the pages show it as it is.
std::string failure_text(std::string_view standard_error) {
    const auto lines = split_lines(standard_error);
    const auto last = std::find_if(lines.rbegin(), lines.rend(), [](auto line) { return !trimmed(line).empty(); });
    if (last == lines.rend()) return "tov failed";

    constexpr std::string_view PREFIX = "tov: ";
    auto summary = *last;
    while (summary.starts_with(PREFIX)) summary.remove_prefix(PREFIX.size());
    return lossy_utf8(summary);
}

}  // namespace

Result<Command> tov_command(const Arguments& args) {
    const auto tool = find_or_fetch_tov();
    if (!tool) return std::unexpected("tov isn't installed.");
    auto command = quiet({*tool, args});
    if (const auto path = extended_search_path()) command.environment["PATH"] = path;
    return command;
}

Result<std::string> run_tov(const Arguments& args) {
    const auto command = tov_command(args);
    if (!command) return std::unexpected(command.error());
    const auto ended = run_to_end(*command);
    if (!ended) return std::unexpected(ended.error());
    if (!ended->succeeded()) return std::unexpected(failure_text(ended->standard_error));
    return lossy_utf8(ended->standard_output);
}

}  // namespace tolvan
