#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tolvan {

// From the operating system's random source.
std::array<std::uint64_t, 2> random_128_bits();

// Always 16 lower-case digits.
std::string hex_digits(std::uint64_t value);

}  // namespace tolvan
