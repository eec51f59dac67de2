/*
 * Reads the generator's inputs, and throws with the path in the message when a file can't be read
 * or parsed.
 */
#include "inputs.h"

#include <stdexcept>

namespace tolvan::generate {

std::string required_file(const Path& path) {
    auto bytes = read_file(path);
    if (!bytes) throw std::runtime_error("can't read " + path.native());
    return std::move(*bytes);
}

Json required_json(const Path& path) {
    auto value = parse_json(required_file(path));
    if (!value) throw std::runtime_error(path.native() + " isn't JSON");
    return std::move(*value);
}

}  // namespace tolvan::generate
