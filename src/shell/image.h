#pragma once

#include <string_view>

namespace tolvan::shell {

// Four bytes a pixel (red, green, blue, alpha; not premultiplied), row by row from the top. The bytes are static.
struct Image {
    int width = 0;
    int height = 0;
    std::string_view rgba;
};

}  // namespace tolvan::shell
