#include "shell/embedded_assets.h"

#include <brotli/decode.h>

#include <algorithm>
#include <memory>

namespace tolvan::shell {
namespace {

std::optional<std::string> decompressed(std::string_view stream) {
    const std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
    if (!decoder) return std::nullopt;

    const auto* input = reinterpret_cast<const std::uint8_t*>(stream.data());
    size_t input_left = stream.size();
    std::string bytes;
    while (true) {
        // With no room offered, the decoder keeps its output until it is taken.
        size_t no_room = 0;
        const auto step = BrotliDecoderDecompressStream(decoder.get(), &input_left, &input, &no_room, nullptr, nullptr);
        size_t length = 0;
        const auto* const output = BrotliDecoderTakeOutput(decoder.get(), &length);
        if (length > 0) bytes.append(reinterpret_cast<const char*>(output), length);
        if (step == BROTLI_DECODER_RESULT_SUCCESS) return bytes;
        if (step != BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> EmbeddedAssets::get(std::string_view key) const {
    const auto entry = std::ranges::find(table_, key, &PageEntry::path);
    if (entry == table_.end()) return std::nullopt;
    return decompressed(entry->stored);
}

}  // namespace tolvan::shell
