#include "signals/relay.h"

#include "base/environment.h"
#include "base/text.h"
#include "platform/tov_home.h"

namespace tolvan {
namespace {

constexpr const char* DEFAULT_BASE = TOLVAN_DEFAULT_BASE;

}  // namespace

std::optional<Json> read_config() { return parse_json(read_text(tov_home() / "config.json").value_or("")); }

std::string site_base() {
    return std::string(without_trailing_slashes(env_text("TOLVAN_BASE").value_or(DEFAULT_BASE)));
}

std::string relay_base(const std::optional<Json>& config) {
    auto chosen = env_text("TOV_RELAY");
    if (!chosen && config) chosen = text_member(*config, "relay");
    return chosen ? std::string(without_trailing_slashes(*chosen)) : site_base();
}

bool telemetry_enabled() { return !env_bytes("TOLVAN_NO_TELEMETRY"); }

}  // namespace tolvan
