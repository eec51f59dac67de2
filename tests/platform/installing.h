/*
 * Lets small folders pass as app bundles, and gathers the reported install failures in their
 * order.
 */
#pragma once

#include "platform/install_failure.h"
#include "support/sandbox.h"

namespace tolvan::test {

// A machine on which a bundle's Info.plist holds nothing but its identifier.
class Installing : public Sandbox {
  protected:
    Installing() {
        // The third argument is the path of the Info.plist, after "-c" and the command.
        stand_in(bin / "PlistBuddy", R"(cat "$3")");
        report_install_failures_to([this](const std::string& step) { failures.push_back(step); });
    }

    static Path bundle_at(const Path& bundle, std::string_view version, std::string_view identifier = "ours") {
        put(bundle / "Contents/Info.plist", identifier);
        put(bundle / "version", version);
        return bundle;
    }

    // A missing bundle reads as "none", so absence compares like a version.
    static std::string version_at(const Path& bundle) { return read_file(bundle / "version").value_or("none"); }

    const Path downloads = home / "Downloads";
    std::vector<std::string> failures;
};

}  // namespace tolvan::test
