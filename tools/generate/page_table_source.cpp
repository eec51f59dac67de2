/*
 * Embeds a folder of pages as C++ source: files are collected, compressed one by one and written
 * as pairs of key and bytes.
 */
#include "page_table_source.h"

#include <brotli/encode.h>

#include <set>
#include <stdexcept>

#include "cpp_text.h"
#include "inputs.h"

namespace tolvan::generate {
namespace {

std::string compressed(std::string_view bytes) {
    // The buffer starts at brotli's upper bound. `length` goes in as the room available and comes
    // back as the size used, to which the stream is then cut.
    std::size_t length = BrotliEncoderMaxCompressedSize(bytes.size());
    std::string stream(length, '\0');
    if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                               reinterpret_cast<const std::uint8_t*>(bytes.data()), &length,
                               reinterpret_cast<std::uint8_t*>(stream.data()))) {
        throw std::runtime_error("can't compress a page");
    }
    stream.resize(length);
    return stream;
}

}  // namespace

std::string page_table_source(const Path& folder) {
    // Sorted, so that the same pages always make the same executable.
    std::set<Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.insert(entry.path());
    }

    std::string entries;
    for (const auto& file : files) {
        // Keys are relative to the folder, with forward slashes on each platform: css/a.css inside
        // it becomes "/css/a.css".
        const auto key = "/" + file.lexically_relative(folder).generic_string();
        entries += "        {" + string_literal(key) + ", " + view_literal(compressed(required_file(file))) + "},\n";
    }
    return source_file("PageTable page_table() {\n    return {\n" + entries + "    };\n}\n");
}

}  // namespace tolvan::generate
