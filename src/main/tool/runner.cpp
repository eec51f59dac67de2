#include "main/tool/runner.h"

#include "base/process.h"
#include "base/text.h"
#include "main/tool/installer.h"
#include "main/tool/locator.h"
#include "platform/agent_environment.h"
#include "platform/graphemes.h"

namespace tolvan {
namespace {

// Far more than any sentence. A page that had to lay out megabytes of error would never answer again.
constexpr size_t LONGEST_SUMMARY = 1000;

// The tool's last word on standard error is its summary; the pages show it as it is.
std::string failure_text(std::string_view standard_error) {
    const auto text = lossy_utf8(standard_error);
    const auto words = trimmed(text);
    if (words.empty()) return "tov failed";
    const auto last_letter = static_cast<size_t>(&words.back() - text.data());
    const auto from_last_line = std::string_view(text).substr(text.rfind('\n', last_letter) + 1);

    constexpr std::string_view PREFIX = "tov: ";
    auto summary = split_lines(from_last_line).front();
    while (summary.starts_with(PREFIX)) summary.remove_prefix(PREFIX.size());
    return std::string(cut_between_characters(summary, LONGEST_SUMMARY));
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
