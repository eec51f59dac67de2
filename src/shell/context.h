#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/assets.h"
#include "shell/image.h"
#include "shell/permissions.h"
#include "shell/window_definition.h"

namespace tolvan::shell {

struct PackageInfo {
    std::string name;
    // A semantic version; the build refuses anything else.
    std::string version;
    std::string authors;
    std::string description;
    std::string package_name;
};

// All that the build took from config/ and ui/.
struct AppContext {
    std::string product_name;
    std::string identifier;
    PackageInfo package;
    std::vector<WindowDefinition> windows;
    PermissionTable permissions;
    Image default_window_icon;
    std::unique_ptr<Assets> assets;
    // The source of `window.shell`.
    std::string_view page_api;
};

}  // namespace tolvan::shell
