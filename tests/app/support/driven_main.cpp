#include "app/support/remote_control.h"
#include "base/environment.h"
#include "base/system_paths.h"
#include "main/run_app.h"

int main(int argc, char** argv) {
    const tolvan::Path root = tolvan::env_bytes("SANDBOX_ROOT").value();
    auto& paths = tolvan::system_paths();
    for (auto* path :
         {&paths.applications, &paths.volumes, &paths.homebrew_bin, &paths.local_bin, &paths.plist_buddy}) {
        *path = root / path->relative_path();
    }
    tolvan::test::start_remote_control();
    tolvan::run_app({argv, argv + argc});
}
