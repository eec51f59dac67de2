/*
 * Feeds XML text to parse_property_list and compares what comes back with JSON, or expects nothing
 * at all. A document is taken whole or refused; no test accepts a partial result.
 */
#include "platform/property_list.h"

#include <gmock/gmock.h>

namespace tolvan::test {
namespace {

// Wraps whatever it is given, so it can also build documents with no value or with two.
std::string plist(std::string_view value) { return "<plist version=\"1.0\">" + std::string(value) + "</plist>"; }

TEST(PropertyList, ReadsEachKindOfValue) {
    const auto read = parse_property_list(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<!-- written by hand -->
<plist version="1.0">
<dict>
	<key>a &amp; b</key><string>&lt;&#233;&#x1F600;&gt; &quot;&apos;</string>
	<key>empty</key><string/>
	<key>spaced</key><string>  kept  </string>
	<key>none</key><dict/>
	<key>list</key><array><true/><false/><integer> -42 </integer><integer>99999999999999999999</integer><array/></array>
	<key>data</key><data>
		AAEC
		AwQ=
	</data>
	<key>when</key><date>2026-12-30T09:41:07Z</date>
	<key>real</key><real>0.5</real>
	<!-- between -->
	<key/><string>keyless</string>
</dict>
</plist>
)");
    ASSERT_TRUE(read);
    // Blanks count in a string but not around an integer. An integer too large for 64 bits stays
    // text, as do a date and a real number, so no digit is lost. Data keeps its base64 form
    // without the line breaks, and an empty key is a key like any other.
    EXPECT_EQ(*read, Json::parse(R"({
        "a & b": "<é😀> \"'", "empty": "", "spaced": "  kept  ", "none": {},
        "list": [true, false, -42, "99999999999999999999", []],
        "data": "AAECAwQ=", "when": "2026-12-30T09:41:07Z", "real": "0.5", "": "keyless"
    })"));
}

TEST(PropertyList, RefusesWhatIsNoWholeDocument) {
    // Among the refused are a key without a value, a value without a key, an entity that XML
    // doesn't define, one without its semicolon, and references to a lone surrogate (D800) and to
    // the character zero.
    const std::string cases[] = {
        "",
        "<dict/>",
        plist(""),
        plist("<string>a</string><string>b</string>"),
        plist("<string>open"),
        plist("<string>a</data>"),
        plist("<dict><key>a</key></dict>"),
        plist("<dict><string>a</string></dict>"),
        plist("<array><string>a</string>"),
        plist("<unknown/>"),
        plist("<string>&nbsp;</string>"),
        plist("<string>&#xD800;</string>"),
        plist("<string>&#0;</string>"),
        plist("<string>&amp</string>"),
        plist("<true>x</true>"),
        plist("<string/>") + "after",
        plist("<!-- never closed <string/>"),
    };
    for (const auto& xml : cases) EXPECT_EQ(parse_property_list(xml), std::nullopt) << xml;
}

// These arrays are all closed properly, so depth is the only ground for refusal: 128 levels pass
// and 129 don't. The last depth shows that the limit takes hold before the stack runs out.
TEST(PropertyList, NestsUpToItsLimit) {
    const auto nested = [](int depth) {
        std::string xml;
        for (int level = 0; level < depth; ++level) xml += "<array>";
        for (int level = 0; level < depth; ++level) xml += "</array>";
        return plist(xml);
    };
    EXPECT_TRUE(parse_property_list(nested(128)));
    EXPECT_FALSE(parse_property_list(nested(129)));
    EXPECT_FALSE(parse_property_list(nested(100'000)));
}

}  // namespace
}  // namespace tolvan::test
