#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "base/files.h"

namespace tolvan {

// The id kept in that directory. Where there is none, a new one, which is stored if it can be.
std::string load_install_id(const std::optional<Path>& data_directory);

// 32 lower-case hexadecimal digits.
std::string random_install_id();

// Low word first.
using Bits128 = std::array<std::uint64_t, 2>;

// SipHash-1-3 of a message of exactly 16 bytes.
std::uint64_t sip_hash_1_3(Bits128 key, Bits128 message);

}  // namespace tolvan
