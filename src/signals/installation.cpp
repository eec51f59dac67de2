#include "signals/installation.h"

#include <atomic>
#include <mutex>

#include "signals/install_id.h"

namespace tolvan {
namespace {

class SetOnce {
  public:
    // A second caller waits for the first one's value.
    std::string settle(const std::function<std::string()>& make) {
        std::call_once(once_, [&] { value_ = new std::string(make()); });
        return *value_;
    }

    std::optional<std::string> peek() const {
        const std::string* const value = value_;
        return value ? std::optional(*value) : std::nullopt;
    }

  private:
    std::once_flag once_;
    std::atomic<const std::string*> value_ = nullptr;
};

SetOnce INSTALL_ID;
SetOnce APP_VERSION;

}  // namespace

void signals_init(const shell::App& app) {
    APP_VERSION.settle([&] { return app.context().package.version; });
    install_id(app);
}

std::string install_id(const shell::App& app) {
    return INSTALL_ID.settle([&] { return load_install_id(app.data_directory()); });
}

std::optional<std::string> settled_install_id() { return INSTALL_ID.peek(); }

std::optional<std::string> settled_app_version() { return APP_VERSION.peek(); }

}  // namespace tolvan
