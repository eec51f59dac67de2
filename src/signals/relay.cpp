#include "signals/relay.h"

#include "base/environment.h"
#include "base/text.h"
#include "platform/service_site.h"
#include "platform/tov_home.h"

namespace tolvan {

std::optional<Json> read_config() { return parse_json(read_text(tov_home() / "config.json").value_or("")); }

std::string relay_base(const std::optional<Json>& config) {
    auto chosen = env_text("TOV_RELAY");
    if (!chosen && config) chosen = text_member(*config, "relay");
    return chosen ? std::string(without_trailing_slashes(*chosen)) : site_base();
}

bool telemetry_enabled() { return !env_bytes("TOLVAN_NO_TELEMETRY"); }

}  // namespace tolvan
