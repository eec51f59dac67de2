#pragma once

#include <expected>
#include <string>

namespace tolvan {

// A value, or one error text fit to show to a person.
template <class T = void>
using Result = std::expected<T, std::string>;

// "No such file or directory (os error 2)". The pages recognise this form.
std::string system_error_text(int error_number);

}  // namespace tolvan
