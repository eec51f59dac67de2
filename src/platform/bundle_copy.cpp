#include "platform/bundle_copy.h"

#include "base/process.h"
#include "platform/bundle.h"

namespace tolvan {
namespace {

// Neither name ends in ".app", so the system never offers to open what lies there.
Path hidden_beside(const Path& target, const std::string& ending) {
    return target.parent_path() / ("." + target.filename().native() + ending);
}

Path set_aside_path(const Path& target) { return hidden_beside(target, ".previous"); }

void roll_back(const Path& target) {
    if (remove_path(target)) rename_path(set_aside_path(target), target);
}

}  // namespace

bool copy_bundle(const Path& source, const Path& target) {
    if (path_exists(target) && !rename_path(target, set_aside_path(target))) return false;
    make_directories(target.parent_path());
    if (!output_succeeded(run_to_end({"ditto", {source, target}}, INHERITED))) {
        roll_back(target);
        return false;
    }
    discard_replaced_copy(target);
    return true;
}

void undo_interrupted_copy(const Path& target) {
    const auto set_aside = set_aside_path(target);
    if (!path_exists(set_aside)) return;
    // Half a copy has our identifier or none yet. Anything else was put there since, and is not ours to remove.
    const auto occupant = bundle_identifier(target);
    if (!occupant || occupant == bundle_identifier(set_aside)) roll_back(target);
}

void discard_replaced_copy(const Path& target) {
    // Removing takes many steps and renaming one. Half a removed copy must never be taken for one to put back.
    const auto discarded = hidden_beside(target, ".discarded");
    remove_path(discarded);
    if (rename_path(set_aside_path(target), discarded)) remove_path(discarded);
}

}  // namespace tolvan
