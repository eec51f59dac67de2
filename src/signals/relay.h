#pragma once

#include <optional>
#include <string>

#include "base/json.h"

// Where the service is. Addresses have no "/" at their end, and are otherwise taken as they were given.
namespace tolvan {

// The tool's `config.json` as it is now; none when it is missing or not JSON.
std::optional<Json> read_config();

// TOV_RELAY, or the configuration's choice, or the site.
std::string relay_base(const std::optional<Json>& config);

// The person can turn off usage events and signals alike, with TOLVAN_NO_TELEMETRY.
bool telemetry_enabled();

}  // namespace tolvan
