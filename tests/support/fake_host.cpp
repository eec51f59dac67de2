/*
 * Keeps what the shell asks of its desktop in plain members for tests to read. Posted tasks wait
 * in a list until the test runs them.
 */
#include "support/fake_host.h"

#include <utility>

namespace tolvan::test {
namespace {

struct FakeWatcher final : shell::FileWatcher {
    // This is the host's own list, so the host has to outlive the watcher.
    std::vector<Path>& watched;

    explicit FakeWatcher(std::vector<Path>& list) : watched(list) {}

    Result<> watch(const Path& directory) override {
        watched.push_back(directory);
        return {};
    }
};

}  // namespace

void FakeHost::run_posted_tasks() {
    std::unique_lock held(lock_);
    // The tasks are taken out and the lock is let go before they run, because a task that posts
    // another would otherwise block on it. The new task waits for the next call.
    const auto tasks = std::exchange(posted_, {});
    held.unlock();
    for (const auto& task : tasks) task();
}

void FakeHost::post(Task task) {
    const std::lock_guard held(lock_);
    posted_.push_back(std::move(task));
}

Result<std::unique_ptr<shell::HostWindow>> FakeHost::create_window(const shell::WindowDefinition& definition,
                                                                   const std::string& script) {
    auto window = std::make_unique<FakeWindow>();
    window->content_size = definition.size;
    // The caller owns the window; this pointer is good only while the caller keeps it.
    windows[definition.label] = window.get();
    page_script = script;
    return window;
}

Result<> FakeHost::set_menu(const shell::Menu& model) {
    if (failure) return std::unexpected(*failure);
    menu = model;
    return {};
}

Result<> FakeHost::set_tray_icon(const shell::TrayIcon& icon) {
    tray_icon = icon;
    return {};
}

Result<std::unique_ptr<shell::FileWatcher>> FakeHost::create_file_watcher(shell::FileChangeHandler handler) {
    if (failure) return std::unexpected(*failure);
    on_file_change = std::move(handler);
    return std::make_unique<FakeWatcher>(watched);
}

}  // namespace tolvan::test
