#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/shell.h"
#include "support/fake_host.h"
#include "support/sandbox.h"

namespace tolvan::test {

// The real shell and configuration on a fake host, with both windows made and no handler set.
class ShellFixture : public Sandbox {
  protected:
    // The replies to one message, as they arrive.
    using Replies = std::shared_ptr<std::vector<shell::Answer>>;

    ShellFixture();

    Replies post(const shell::PageMessage& message);
    // What the page API posts for a call.
    shell::PageMessage message_for(const std::string& command, const Json& arguments = nullptr,
                                   const std::string& window = "main") const;
    shell::Answer wait_for(const Replies& replies);
    // Calls as a page does, and waits for the answer.
    shell::Answer call(const std::string& command, const Json& arguments = nullptr, const std::string& window = "main");

    // Has both pages listen.
    void listen_to(const std::vector<std::string>& events);
    // The events that reached a window since the last look, each as its name, a blank and its payload.
    std::vector<std::string> take_events(FakeWindow& window);

    // As `eventually`, with the main thread's tasks running meanwhile.
    [[nodiscard]] bool run_until(const std::function<bool()>& condition);

    FakeHost& host;
    shell::Shell& core;
    shell::App& app = core.app();
    FakeWindow& main_window = *host.windows.at("main");
    FakeWindow& panel = *host.windows.at("panel");
};

}  // namespace tolvan::test
