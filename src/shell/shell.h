#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "shell/app.h"

namespace tolvan::shell {

// Stands between the host and the program: it hears what the host reports, and passes it to the program's handlers.
class Shell final : public HostListener {
  public:
    Shell(AppContext context, std::unique_ptr<Host> host, Handlers handlers);

    App& app() { return app_; }
    // Runs the event loop, and ends the process when an exit request has passed.
    [[noreturn]] void run();

    void ready() override;
    Result<ServedFile> file_requested(std::string_view url) override;
    void message_posted(const PageMessage& message, PageReply reply) override;
    bool may_navigate(std::string_view url) override;
    void web_process_ended(std::string_view window) override;
    void close_requested(std::string_view window) override;
    void focus_changed(std::string_view window, bool focused) override;
    void tray_used(const TrayEvent& event) override;
    void menu_item_chosen(std::string_view id) override;
    void reopen_requested() override;
    void notification_clicked(std::string_view extra) override;

  private:
    Resolver resolver_for(PageReply reply);

    App app_;
    const std::string key_;
    // Replies stay here, on the main thread; only their numbers travel with the jobs.
    std::map<std::uint64_t, PageReply> unanswered_;
    std::uint64_t calls_ = 0;
};

}  // namespace tolvan::shell
