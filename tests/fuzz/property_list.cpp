#include "platform/property_list.h"
#include "fuzzer.h"

namespace tolvan::test {

// Whatever is read can be written again.
void try_input(std::string_view input) {
    if (const auto read = parse_property_list(input)) require(!json_text(*read).empty());
}

}  // namespace tolvan::test
