/*
 * Serves HTTP on a free port of the loopback address, for tests of code that makes requests. One
 * thread takes one connection at a time, stores its request and sends the response that is set at
 * that moment. A pipe beside the sockets wakes that thread when the server is destroyed.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>

namespace tolvan::test {
namespace {

HttpRequest read_request(const Descriptor& connection) {
    // An error and the end of the stream count alike: there is no more to read.
    const auto read_more = [&](std::string& bytes) { return connection.read_some(bytes).value_or(false); };
    constexpr std::string_view END_OF_HEAD = "\r\n\r\n";
    constexpr std::string_view LENGTH = "Content-Length: ";

    std::string bytes;
    while (!bytes.contains(END_OF_HEAD)) {
        // The peer closed before the blank line, so what came so far is returned as the head.
        if (!read_more(bytes)) return {.head = bytes};
    }
    const size_t end = bytes.find(END_OF_HEAD);
    // Bytes read beyond the head are the start of the body: with a length of 5 and "ab" already
    // here, three more are awaited.
    HttpRequest request{bytes.substr(0, end), bytes.substr(end + END_OF_HEAD.size())};
    const size_t header = request.head.find(LENGTH);
    // The conversion stops at the first character that is no digit, so the header lines that
    // follow do no harm.
    const size_t length = header == std::string::npos ? 0 : std::stoul(request.head.substr(header + LENGTH.size()));
    while (request.body.size() < length && read_more(request.body)) continue;
    return request;
}

}  // namespace

LoopbackServer::LoopbackServer(HttpResponse response)
    : listener_(::socket(AF_INET, SOCK_STREAM, 0)), stop_(make_pipe().value()), response_(std::move(response)) {
    sockaddr_in place{};
    place.sin_family = AF_INET;
    place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* const generic = reinterpret_cast<sockaddr*>(&place);
    socklen_t size = sizeof place;
    // The port was left at zero, so the system picks a free one, and getsockname writes it into
    // `place`.
    EXPECT_TRUE(::bind(listener_.number(), generic, size) == 0 && ::listen(listener_.number(), 16) == 0 &&
                ::getsockname(listener_.number(), generic, &size) == 0);
    address_ = "http://127.0.0.1:" + std::to_string(ntohs(place.sin_port));

    thread_ = std::thread([this] {
        std::array<pollfd, 2> waits{{{listener_.number(), POLLIN, 0}, {stop_.read_end.number(), POLLIN, 0}}};
        while (::poll(waits.data(), waits.size(), -1) > 0 && waits[1].revents == 0) {
            serve(Descriptor(::accept(listener_.number(), nullptr, nullptr)));
        }
    });
}

LoopbackServer::~LoopbackServer() {
    // Nobody reads this byte. It therefore ends a silent answer and is still there to end the
    // accept loop after it.
    stop_.write_end.write_all("x");
    thread_.join();
}

void LoopbackServer::answer_with(HttpResponse response) {
    const std::lock_guard lock(lock_);
    response_ = std::move(response);
}

std::vector<HttpRequest> LoopbackServer::requests() const {
    const std::lock_guard lock(lock_);
    return requests_;
}

void LoopbackServer::serve(const Descriptor& connection) {
    auto request = read_request(connection);
    HttpResponse response;
    {
        // Held only to store the request and copy the response, so that a slow answer does not
        // block the test's own calls.
        const std::lock_guard lock(lock_);
        requests_.push_back(std::move(request));
        response = response_;
    }
    if (response.silent) {
        // Says nothing until the client sends more or hangs up, or the server stops.
        std::array<pollfd, 2> waits{{{connection.number(), POLLIN, 0}, {stop_.read_end.number(), POLLIN, 0}}};
        ::poll(waits.data(), waits.size(), -1);
        return;
    }
    const auto location = response.location.empty() ? "" : "Location: " + response.location + "\r\n";
    connection.write_all("HTTP/1.1 " + std::to_string(response.status) + " \r\nConnection: close\r\n" + location +
                         "Content-Length: " + std::to_string(response.body.size()) + "\r\n\r\n");
    std::string_view body = response.body;
    // Zero means the whole body at once. With pieces of 4, a body of 10 bytes goes out as 4, 4 and
    // 2, with the pause after each.
    const size_t piece = response.piece == 0 ? body.size() : response.piece;
    while (!body.empty() && connection.write_all(body.substr(0, piece))) {
        // The last piece may be shorter, and a view must not be cut by more than it holds.
        body.remove_prefix(std::min(piece, body.size()));
        std::this_thread::sleep_for(response.pause);
    }
}

}  // namespace tolvan::test
