#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvan::shell {

struct PageEntry {
    // "/" and the file's place in the page directory.
    std::string_view path;
    // The file as a brotli stream.
    std::string_view stored;
};

using PageTable = std::vector<PageEntry>;

// A page provider: where the page server gets its files.
class Assets {
  public:
    virtual ~Assets() = default;
    // The key must match exactly.
    virtual std::optional<std::string> get(std::string_view key) const = 0;
    // The entries as they are stored, in no particular order.
    virtual PageTable iter() const = 0;
};

}  // namespace tolvan::shell
