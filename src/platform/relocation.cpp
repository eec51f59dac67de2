#include "platform/relocation.h"

#include <tuple>
#include <vector>

#include "base/process.h"
#include "base/system_paths.h"
#include "base/this_process.h"
#include "platform/bundle.h"
#include "platform/bundle_copy.h"
#include "platform/home_folder.h"
#include "platform/install_failure.h"
#include "platform/install_places.h"
#include "shell/single_instance.h"

namespace tolvan {
namespace {

constexpr const char* RELAUNCH_SCRIPT = R"(open "$0" --args --installed)";
// `open` ends once the copy has started or been refused; the limit is for a system that does neither.
constexpr std::chrono::seconds TIME_TO_OPEN{15};

bool lies_below_downloads(const Path& bundle) {
    for (auto item = bundle; item.has_relative_path(); item = item.parent_path()) {
        if (lies_directly_in(item, downloads_folder())) return true;
    }
    return false;
}

bool is_in_passing_place(const Path& bundle) {
    const auto& text = bundle.native();
    return text.starts_with(system_paths().volumes.native() + "/") || text.contains("/AppTranslocation/") ||
           lies_below_downloads(bundle);
}

// An extended regular expression that matches this very text.
std::string literal_pattern(std::string_view text) {
    std::string pattern;
    for (const char character : text) {
        if (std::string_view(R"(\.[]{}()*+?^$|)").contains(character)) pattern += '\\';
        pattern += character;
    }
    return pattern;
}

bool install_at(const Path& target, const Path& bundle, const std::string& identifier) {
    if (path_exists(target) && bundle_identifier(target) != identifier) return false;
    const auto executable = target / "Contents/MacOS/Tolvan";
    std::ignore = run_to_end({"pkill", {"-f", literal_pattern(executable.native())}}, INHERITED);
    if (!copy_bundle(bundle, target)) return false;
    std::ignore = run_to_end({"xattr", {"-dr", "com.apple.quarantine", target}}, INHERITED);
    return true;
}

// Meanwhile this instance stands aside: were it to answer at its socket, the copy would take itself for a second
// launch and end, and were it to keep its lock, a copy that the system waits for would wait for us. True when this
// process is to end: the copy started, or, though `open` says otherwise, another instance has taken the claim.
bool reopen_as(const Path& target, const std::string& instance) {
    shell::LaunchesHeldBack held(instance);
    const auto opened = run_within({system_paths().shell, {"-c", RELAUNCH_SCRIPT, target}}, TIME_TO_OPEN);
    if (opened && *opened && (*opened)->succeeded()) {
        held.for_good();
        return true;
    }
    if (!held.take_back()) return true;
    report_install_failure("reopen");
    return false;
}

}  // namespace

bool relocate_bundle(const Path& bundle, const std::string& instance) {
    if (!bundle.native().ends_with(".app")) return false;
    const auto for_everyone = system_paths().applications / bundle.filename();
    const auto for_this_person = home_folder() / "Applications" / bundle.filename();
    std::vector targets{for_everyone, for_this_person};

    // Asked first, because a home folder can lie on a volume, where its applications look like a disk image's.
    for (const auto& target : targets) {
        if (!lies_directly_in(bundle, target.parent_path())) continue;
        discard_replaced_copy(target);
        return false;
    }
    for (const auto& target : targets) undo_interrupted_copy(target);

    if (!is_in_passing_place(bundle)) return false;
    const auto identifier = bundle_identifier(bundle);
    if (!identifier) return false;

    if (path_exists(for_this_person)) targets = {for_this_person};
    for (const auto& target : targets) {
        if (!install_at(target, bundle, *identifier)) continue;
        // Ending when it did not start would leave the person with nothing running. It is good for the next start.
        return reopen_as(target, instance);
    }
    report_install_failure("copy");
    return false;
}

void relocate_into_applications(const std::string& instance) {
    const auto bundle = running_bundle();
    if (bundle && relocate_bundle(*bundle, instance)) end_process(0);
}

}  // namespace tolvan
