#pragma once

#include <string>
#include <string_view>

namespace tolvan::generate {

// A string literal that holds exactly these bytes.
std::string string_literal(std::string_view bytes);

// A `std::string_view` of them, NULs included.
std::string view_literal(std::string_view bytes);

// A whole source file around the definitions.
std::string source_file(std::string_view definitions);

}  // namespace tolvan::generate
