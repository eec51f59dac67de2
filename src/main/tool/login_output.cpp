#include "main/tool/login_output.h"

#include <condition_variable>
#include <memory>
#include <mutex>

#include "base/clock.h"
#include "base/text.h"
#include "base/thread.h"

namespace tolvan {
namespace {

using namespace std::chrono_literals;

constexpr auto TIME_FOR_ADDRESS = 30s;

// From the reader to whoever waits. Only the first thing sent counts; none says that nothing will come.
class AddressChannel {
  public:
    void send(std::optional<std::string> address) {
        const std::lock_guard lock(lock_);
        if (std::exchange(settled_, true)) return;
        address_ = std::move(address);
        changed_.notify_one();
    }

    std::optional<std::string> receive(std::chrono::nanoseconds deadline) {
        std::unique_lock lock(lock_);
        // In short waits, because the deadline is on our own clock and not on the condition variable's.
        while (!settled_ && the_clock().uptime() < deadline) changed_.wait_for(lock, 100ms);
        return address_;
    }

  private:
    std::mutex lock_;
    std::condition_variable changed_;
    bool settled_ = false;
    std::optional<std::string> address_;
};

// To the end of the output, or to the first line that is not text.
void read_login_urls(const Descriptor& output, AddressChannel& channel) {
    std::string unread;
    for (bool more = true; more;) {
        const size_t searched = unread.size();
        const auto read = output.read_some(unread);
        if (!read) return;
        more = *read;
        if (more && unread.find('\n', searched) == std::string::npos) continue;
        const size_t whole_lines = more ? unread.rfind('\n') + 1 : unread.size();
        for (const auto line : split_lines(std::string_view(unread).substr(0, whole_lines))) {
            if (!is_utf8(line)) return;
            const size_t start = line.find("https://");
            if (start != std::string_view::npos) channel.send(std::string(trimmed(line.substr(start))));
        }
        unread.erase(0, whole_lines);
    }
}

void login_url_thread(Descriptor output, const std::shared_ptr<AddressChannel>& channel) {
    start_thread([pipe = std::make_shared<Descriptor>(std::move(output)), channel] {
        read_login_urls(*pipe, *channel);
        channel->send(std::nullopt);
    });
}

}  // namespace

std::optional<std::string> await_login_url(Descriptor output) {
    const auto channel = std::make_shared<AddressChannel>();
    login_url_thread(std::move(output), channel);
    return channel->receive(the_clock().uptime() + TIME_FOR_ADDRESS);
}

}  // namespace tolvan
