#pragma once

#include <optional>
#include <string>

namespace tolvan {

// The variable's bytes. Set to the empty text is not the same as unset.
std::optional<std::string> env_bytes(const char* name);

// As `env_bytes`, but a value that is not UTF-8 counts as unset.
std::optional<std::string> env_text(const char* name);

}  // namespace tolvan
