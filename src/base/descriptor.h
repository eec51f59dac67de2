#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "base/result.h"

namespace tolvan {

// An open file, pipe or socket, closed with its owner.
class Descriptor {
  public:
    Descriptor() = default;
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor() { close(); }

    explicit operator bool() const { return number_ >= 0; }
    int number() const { return number_; }
    void close();

    // Waits for more bytes and appends them. False at the end.
    Result<bool> read_some(std::string& bytes) const;
    Result<std::string> read_to_end() const;
    // A reader that has gone is a failed write, never a SIGPIPE.
    bool write_all(std::string_view bytes) const;

  private:
    int number_ = -1;
};

struct Pipe {
    Descriptor read_end;
    Descriptor write_end;
};

// Neither end is left open in a program that this process starts.
Result<Pipe> make_pipe();

}  // namespace tolvan
