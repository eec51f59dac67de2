#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

// Each fuzzer defines `try_input`, and is run with a TOV_HOME of its own.
namespace tolvan::test {

void try_input(std::string_view input);

inline void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace tolvan::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t length) {
    tolvan::test::try_input({reinterpret_cast<const char*>(bytes), length});
    return 0;
}
