#pragma once

#include "shell/assets.h"

namespace tolvan::shell {

// The pages that are carried in the executable. Each `get` decompresses anew.
class EmbeddedAssets final : public Assets {
  public:
    explicit EmbeddedAssets(PageTable table) : table_(std::move(table)) {}

    std::optional<std::string> get(std::string_view key) const override;
    PageTable iter() const override { return table_; }

  private:
    PageTable table_;
};

}  // namespace tolvan::shell
