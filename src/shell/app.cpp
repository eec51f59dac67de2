#include "shell/app.h"

#include "shell/call_codec.h"
#include "shell/page_address.h"

namespace tolvan::shell {
namespace {

void deliver(Window& window, const std::string& event, const Json& payload) {
    if (window.subscriptions.contains(event)) window.host->evaluate(event_script(event, payload));
}

}  // namespace

App::App(AppContext context, std::unique_ptr<Host> host, Handlers initial_handlers)
    : handlers(std::move(initial_handlers)), context_(std::move(context)), host_(std::move(host)) {}

void App::run_on_main_thread(Task task) {
    if (std::this_thread::get_id() == main_thread_) return task();
    host_->post(std::move(task));
}

void App::emit(std::string event, Json payload) {
    run_on_main_thread([this, event = std::move(event), payload = std::move(payload)] {
        for (auto& [label, each] : windows_) deliver(each, event, payload);
    });
}

void App::emit_to(std::string label, std::string event, Json payload) {
    run_on_main_thread([this, label = std::move(label), event = std::move(event), payload = std::move(payload)] {
        if (auto* const target = window(label)) deliver(*target, event, payload);
    });
}

void App::exit(int status) {
    // Posted even from the main thread, so that the page which asked gets its answer first.
    host_->post([this, status] {
        if (handlers.run_event && handlers.run_event(*this, RunEvent::exit_requested) == RunDecision::prevent_exit) {
            return;
        }
        exit_status_ = status;
        host_->stop();
    });
}

Window* App::window(std::string_view label) {
    const auto found = windows_.find(label);
    return found == windows_.end() ? nullptr : &found->second;
}

void App::show_notification(const Notification& notification) {
    host_->show_notification({notification.title, notification.body, json_text(notification.extra)});
}

Result<> App::create_windows(const std::string& page_script) {
    for (const auto& definition : context_.windows) {
        auto made = host_->create_window(definition, page_script);
        if (!made) return std::unexpected(made.error());
        auto& added = windows_[definition.label];
        added = {.host = std::move(*made), .url = std::string(PAGE_ROOT) + definition.page};
        added.host->load(added.url);
    }
    return {};
}

}  // namespace tolvan::shell
