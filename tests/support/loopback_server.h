#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/descriptor.h"

namespace tolvan::test {

struct HttpRequest {
    // As in "GET /path HTTP/1.1", then the headers.
    std::string head;
    std::string body;
};

struct HttpResponse {
    int status = 200;
    std::string body;
    std::string location;
    // The body in pieces of this size with a pause after each, as a slow line brings it; at once when zero.
    size_t piece = 0;
    std::chrono::milliseconds pause{0};
    // Takes the request and then says nothing, until the other end gives up or the server ends.
    bool silent = false;
};

// Just enough HTTP for the real curl, one request at a time, on a free port of this computer.
class LoopbackServer {
  public:
    explicit LoopbackServer(HttpResponse response = {});
    ~LoopbackServer();

    // As in "http://127.0.0.1:1234".
    const std::string& address() const { return address_; }
    void answer_with(HttpResponse response);
    std::vector<HttpRequest> requests() const;

  private:
    void serve(const Descriptor& connection);

    Descriptor listener_;
    Pipe stop_;
    std::string address_;
    mutable std::mutex lock_;
    HttpResponse response_;
    std::vector<HttpRequest> requests_;
    std::thread thread_;
};

}  // namespace tolvan::test
