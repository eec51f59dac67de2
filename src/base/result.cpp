/*
 * Words a system error number as its message with the number after it.
 */
#include "base/result.h"

#include <system_error>

namespace tolvan {

std::string system_error_text(int error_number) {
    return std::generic_category().message(error_number) + " (os error " + std::to_string(error_number) + ")";
}

}  // namespace tolvan
