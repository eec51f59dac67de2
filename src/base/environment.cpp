/*
 * Copies environment variables out, so that a later change to the environment does not reach the
 * result, and can refuse values that are not UTF-8.
 */
#include "base/environment.h"

#include <cstdlib>

#include "base/text.h"

namespace tolvan {

std::optional<std::string> env_bytes(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return value;
}

std::optional<std::string> env_text(const char* name) {
    auto value = env_bytes(name);
    if (value && !is_utf8(*value)) return std::nullopt;
    return value;
}

}  // namespace tolvan
