#include "shell/window_operations.h"

#include <future>

#include "shell/placement.h"

namespace tolvan::shell {
namespace {

void with_window(App& app, std::string_view label, std::function<void(Window&)> operation) {
    app.run_on_main_thread([&app, name = std::string(label), operation = std::move(operation)] {
        if (auto* const window = app.window(name)) operation(*window);
    });
}

}  // namespace

void window_show(App& app, std::string_view label) {
    with_window(app, label, [](Window& window) { window.host->show(); });
}

void window_hide(App& app, std::string_view label) {
    with_window(app, label, [](Window& window) { window.host->hide(); });
}

void window_unminimize(App& app, std::string_view label) {
    with_window(app, label, [](Window& window) { window.host->unminimize(); });
}

void window_set_focus(App& app, std::string_view label) {
    with_window(app, label, [](Window& window) { window.host->focus(); });
}

void window_set_size(App& app, std::string_view label, Size size) {
    with_window(app, label, [size](Window& window) { window.host->set_size(size); });
}

void window_set_title(App& app, std::string_view label, std::string title) {
    with_window(app, label, [title = std::move(title)](Window& window) { window.host->set_title(title); });
}

void webview_reload(App& app, std::string_view label) {
    with_window(app, label, [](Window& window) {
        window.subscriptions.clear();
        window.host->load(window.url);
    });
}

bool window_is_visible(App& app, std::string_view label) {
    const auto visible = std::make_shared<std::promise<bool>>();
    auto answer = visible->get_future();
    app.run_on_main_thread([&app, label, visible] {
        auto* const window = app.window(label);
        visible->set_value(window && window->host->is_visible());
    });
    return answer.get();
}

void window_move_to_tray(App& app, std::string_view label) {
    with_window(app, label, [&app](Window& window) {
        if (!app.tray_rectangle) return;
        const auto& [origin, size] = *app.tray_rectangle;
        const auto screen = app.host().screen_at({origin.x + size.width / 2, origin.y + size.height / 2});
        window.host->move_to(place_by_icon(*app.tray_rectangle, window.host->size(), screen));
    });
}

}  // namespace tolvan::shell
