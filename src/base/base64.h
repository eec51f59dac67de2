#pragma once

#include <string>
#include <string_view>

namespace tolvan {

// RFC 4648: with "+" and "/", padded, on one line.
std::string base64(std::string_view bytes);

std::string data_url(std::string_view media_type, std::string_view bytes);

}  // namespace tolvan
