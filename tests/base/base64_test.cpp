#include "base/base64.h"

#include <gtest/gtest.h>

namespace tolvan {
namespace {

TEST(Base64, PadsEveryLengthAndTakesAnyByte) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {{"\xfb\xff\xfe\0", 4}, "+//+AA=="},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(base64(bytes), text);
}

}  // namespace
}  // namespace tolvan
