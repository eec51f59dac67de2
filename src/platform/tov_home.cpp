#include "platform/tov_home.h"

#include "base/environment.h"
#include "platform/home_folder.h"

namespace tolvan {

Path tov_home() {
    if (const auto chosen = env_bytes("TOV_HOME")) return *chosen;
    return home_folder() / ".tov";
}

}  // namespace tolvan
