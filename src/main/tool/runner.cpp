#include "main/tool/runner.h"

#include "base/process.h"
#include "base/text.h"
#include "main/tool/installer.h"
#include "main/tool/locator.h"
#include "platform/agent_environment.h"

namespace tolvan {
namespace {

// Far more than any sentence. A page that had to lay out megabytes of error would never answer again.
constexpr size_t LONGEST_SUMMARY = 1000;

// The tool's last word on standard error is its summary; the pages show it as it is.
std::string failure_text(std::string_view standard_error) {
    const auto words = trimmed(standard_error);
    if (words.empty()) return "tov failed";
    const auto last_letter = static_cast<size_t>(&words.back() - standard_error.data());
    const auto from_last_line = standard_error.substr(standard_error.rfind('\n', last_letter) + 1);

    constexpr std::string_view PREFIX = "tov: ";
    auto summary = split_lines(from_last_line.substr(0, LONGEST_SUMMARY)).front();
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
