#include "overlay/version_watcher.h"

#include <algorithm>

#include "base/clock.h"
#include "overlay/installed_pages.h"
#include "shell/window_operations.h"

namespace tolvan {
namespace {

constexpr std::chrono::seconds BETWEEN_LOOKS(30);

}  // namespace

void watch_installed_ui(shell::App& app) {
    const auto& windows = app.context().windows;
    const auto is_visible = [&](const shell::WindowDefinition& window) { return window_is_visible(app, window.label); };

    auto adopted = installed_ui_version();
    while (true) {
        the_clock().sleep_for(BETWEEN_LOOKS);
        auto installed = installed_ui_version();
        if (installed == adopted || std::ranges::any_of(windows, is_visible)) continue;
        for (const auto& window : windows) webview_reload(app, window.label);
        adopted = std::move(installed);
    }
}

}  // namespace tolvan
