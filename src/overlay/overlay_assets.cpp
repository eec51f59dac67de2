#include "overlay/overlay_assets.h"

#include <utility>

#include "overlay/installed_pages.h"

namespace tolvan {
namespace {

std::optional<std::string> installed_file(std::string_view key) {
    while (key.starts_with('/')) key.remove_prefix(1);
    if (key.contains("..") || !installed_ui_version()) return std::nullopt;
    return read_file(overlay_directory() / key);
}

class OverlayAssets final : public shell::Assets {
  public:
    explicit OverlayAssets(std::unique_ptr<Assets> embedded) : embedded_(std::move(embedded)) {}

    std::optional<std::string> get(std::string_view key) const override {
        if (auto bytes = installed_file(key)) return bytes;
        return embedded_->get(key);
    }

    shell::PageTable iter() const override { return embedded_->iter(); }

  private:
    std::unique_ptr<Assets> embedded_;
};

// Holds the context's slot while its provider changes hands, so that the slot is never null.
class EmptyAssets final : public shell::Assets {
  public:
    std::optional<std::string> get(std::string_view) const override { return std::nullopt; }
    shell::PageTable iter() const override { return {}; }
};

}  // namespace

shell::AppContext install_asset_overlay(shell::AppContext context) {
    auto embedded = std::exchange(context.assets, std::make_unique<EmptyAssets>());
    context.assets = std::make_unique<OverlayAssets>(std::move(embedded));
    return context;
}

}  // namespace tolvan
