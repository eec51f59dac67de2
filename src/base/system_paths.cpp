/*
 * Hands out one shared set of paths, made at first use and never destroyed.
 */
#include "base/system_paths.h"

namespace tolvan {

SystemPaths& system_paths() {
    static auto* const paths = new SystemPaths;
    return *paths;
}

}  // namespace tolvan
