#pragma once

#include "base/files.h"

namespace tolvan {

// Every fixed place outside the home directory that the application touches.
struct SystemPaths {
    Path applications = "/Applications";
    Path volumes = "/Volumes";
    Path homebrew_bin = "/opt/homebrew/bin";
    Path local_bin = "/usr/local/bin";
    Path curl = "/usr/bin/curl";
    Path plist_buddy = "/usr/libexec/PlistBuddy";
    Path shell = "/bin/sh";
};

// Only a test changes these, and before it starts any thread.
SystemPaths& system_paths();

}  // namespace tolvan
