#include "platform/service_site.h"

#include "base/environment.h"
#include "base/text.h"

namespace tolvan {
namespace {

constexpr const char* DEFAULT_BASE = TOLVAN_DEFAULT_BASE;

}  // namespace

std::string site_base() {
    return std::string(without_trailing_slashes(env_text("TOLVAN_BASE").value_or(DEFAULT_BASE)));
}

}  // namespace tolvan
