#include "signals/install_id.h"

#include <algorithm>
#include <bit>

#include "base/clock.h"
#include "base/random.h"
#include "base/text.h"

namespace tolvan {
namespace {

constexpr size_t ID_LENGTH = 32;

struct SipState {
    std::uint64_t v0, v1, v2, v3;

    void round() {
        v0 += v1;
        v2 += v3;
        v1 = std::rotl(v1, 13) ^ v0;
        v3 = std::rotl(v3, 16) ^ v2;
        v0 = std::rotl(v0, 32) + v3;
        v2 += v1;
        v1 = std::rotl(v1, 17) ^ v2;
        v3 = std::rotl(v3, 21) ^ v0;
        v2 = std::rotl(v2, 32);
    }
};

}  // namespace

std::string load_install_id(const std::optional<Path>& data_directory) {
    if (!data_directory) return random_install_id();
    const auto file = *data_directory / "install-id";
    std::string id(trimmed(read_text(file).value_or("")));
    if (id.size() == ID_LENGTH) return id;

    id = random_install_id();
    make_directories(*data_directory);
    write_file(file, id);
    return id;
}

std::string random_install_id() {
    thread_local Bits128 key = random_128_bits();
    std::string id;
    for (std::uint64_t half = 0; half < 2; ++half) {
        const std::uint64_t now = std::max(the_clock().wall_time(), std::chrono::nanoseconds::zero()).count();
        id += hex_digits(sip_hash_1_3(key, {now + half, 0}));
        ++key[0];
    }
    return id;
}

std::uint64_t sip_hash_1_3(Bits128 key, Bits128 message) {
    SipState state{key[0] ^ 0x736f6d6570736575, key[1] ^ 0x646f72616e646f6d, key[0] ^ 0x6c7967656e657261,
                   key[1] ^ 0x7465646279746573};
    constexpr std::uint64_t LENGTH_WORD = std::uint64_t{sizeof message} << 56;
    for (const auto word : {message[0], message[1], LENGTH_WORD}) {
        state.v3 ^= word;
        state.round();
        state.v0 ^= word;
    }
    state.v2 ^= 0xff;
    for (int i = 0; i < 3; ++i) state.round();
    return state.v0 ^ state.v1 ^ state.v2 ^ state.v3;
}

}  // namespace tolvan
