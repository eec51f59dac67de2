/*
 * Checks which source names the relay: the variable TOV_RELAY, then the config file, then
 * TOLVAN_BASE, and at last a built-in address.
 */
#include "signals/relay.h"

#include "support/sandbox.h"

namespace tolvan::test {
namespace {

using Relay = Sandbox;

TEST_F(Relay, TheFirstSourceWithATextWins) {
    // Closing slashes are cut off. A variable that is not UTF-8 is passed over, as is a config
    // that is no object, nests too deeply or holds a relay that is not text.
    const struct {
        const char* relay_variable;
        std::string config;
        const char* base;
    } cases[] = {
        {"http://variable//", R"({"relay": "http://config"})", "http://variable"},
        {"", R"({"relay": "http://config"})", ""},
        {"\xFF", R"({"relay": "http://config/"})", "http://config"},
        {nullptr, R"({"relay": ""})", ""},
        {nullptr, R"({"relay": 5})", "http://site"},
        {nullptr, R"(["relay"])", "http://site"},
        {nullptr, "{\"relay\": \"http://\xFF\"}", "http://site"},
        {nullptr, std::string(100'000, '[') + std::string(100'000, ']'), "http://site"},
    };
    ::setenv("TOLVAN_BASE", "http://site/", 1);
    for (const auto& [relay_variable, config, base] : cases) {
        relay_variable ? ::setenv("TOV_RELAY", relay_variable, 1) : ::unsetenv("TOV_RELAY");
        put(data / "config.json", config);
        EXPECT_EQ(relay_base(read_config()), base) << config.substr(0, 40);
    }
    ::unsetenv("TOLVAN_BASE");
    // The last case left TOV_RELAY unset, so only the built-in address remains.
    EXPECT_THAT(relay_base(std::nullopt), testing::MatchesRegex("https://[^/]+"));
}

}  // namespace
}  // namespace tolvan::test
