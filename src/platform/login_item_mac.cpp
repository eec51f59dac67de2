/*
 * Asks the system's service for the running application whether it starts at login, and registers
 * or unregisters it.
 */
#include <tuple>

#include "base/objc/ownership.h"
#include "platform/login_item.h"

namespace tolvan {
namespace {

using namespace objc;

// The order gives the values 0 to 3 of SMAppService's own status, so it must stay.
enum class ServiceStatus : Integer { not_registered, enabled, requires_approval, not_found };

Id main_app_service() { return send<"mainAppService">(class_named<"SMAppService">()); }

}  // namespace

bool login_item_enabled() {
    const AutoreleasePool pool;
    // An item that still waits for the person's approval counts as off.
    return send<"status", ServiceStatus>(main_app_service()) == ServiceStatus::enabled;
}

void apply_login_item(bool on) {
    const AutoreleasePool pool;
    std::ignore = on ? send<"registerAndReturnError:", bool>(main_app_service(), nullptr)
                     : send<"unregisterAndReturnError:", bool>(main_app_service(), nullptr);
}

}  // namespace tolvan
