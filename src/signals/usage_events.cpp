#include "signals/usage_events.h"

#include <tuple>

#include "base/process.h"
#include "base/system_paths.h"
#include "base/thread.h"
#include "platform/agent_environment.h"
#include "signals/installation.h"
#include "signals/relay.h"

namespace tolvan {
namespace {

struct CurlPost {
    std::string body;
    std::string url;
};

// The body of `telemetry_thread`.
void post_with_curl(const CurlPost& post) {
    Arguments arguments{"-s", "-m", "5", "-o", "/dev/null", "-H", "content-type: application/json"};
    arguments.insert(arguments.end(), {"--data-binary", post.body, post.url});
    std::ignore = run_to_end(quiet({system_paths().curl, arguments}), INHERITED);
}

}  // namespace

void track_app_event(const std::string& step) {
    if (!telemetry_enabled()) return;
    const auto config = read_config();
    const bool signed_in = config && !member(*config, "machine").is_null();
    const auto install = settled_install_id();
    if (signed_in || !install) return;

    const Json event{{"app", "mac"},
                     {"event", "app"},
                     {"install", *install},
                     {"step", step},
                     {"version", settled_app_version().value_or("")}};
    const auto base = relay_base(config);
    // curl would take such an address for an option.
    if (base.starts_with('-')) return;
    start_thread([post = CurlPost{json_text(event), base + "/t"}] { post_with_curl(post); });
}

}  // namespace tolvan
