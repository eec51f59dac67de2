/*
 * Draws 128 random bits from the system, ending the process if that fails, and spells 64-bit
 * values in hexadecimal.
 */
#include "base/random.h"

#include <sys/random.h>
#include <unistd.h>

#include "base/this_process.h"

namespace tolvan {

std::array<std::uint64_t, 2> random_128_bits() {
    std::array<std::uint64_t, 2> bits{};
    if (::getentropy(bits.data(), sizeof bits) != 0) fail_fatally("the system has no random source");
    return bits;
}

std::string hex_digits(std::uint64_t value) {
    std::string digits;
    // Highest four bits first and leading zeros kept, so 0x1F gives fourteen zeros and then "1f".
    for (int shift = 60; shift >= 0; shift -= 4) digits += "0123456789abcdef"[(value >> shift) & 0xF];
    return digits;
}

}  // namespace tolvan
