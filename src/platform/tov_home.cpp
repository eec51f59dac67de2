#include "platform/tov_home.h"

#include "base/environment.h"

namespace tolvan {

Path home_folder() { return env_bytes("HOME").value_or(""); }

Path tov_home() {
    if (const auto chosen = env_bytes("TOV_HOME")) return *chosen;
    return home_folder() / ".tov";
}

}  // namespace tolvan
