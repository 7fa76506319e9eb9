#include <gtest/gtest.h>

#include "engine/base/strings.h"

namespace fc {
namespace {

TEST(Strings, OnlyBrokenBytesAndControlCharactersAreEscaped) {
    const std::pair<std::string, std::string> cases[] = {
        {"last read: '\xFF'", R"(last read: '\xFF')"},
        {"四烛 \xEF\xBF\xBD \\n ~", "四烛 \xEF\xBF\xBD \\n ~"},
        // A sequence cut short shows its bytes one by one, and what follows it stays whole.
        {"\xE5\x9B烛", "\\xE5\\x9B烛"},
        {"\xC0\xAF \xED\xA0\x80", R"(\xC0\xAF \xED\xA0\x80)"},
        {std::string("a\0\t\r\n\x1B[31m\x7F", 11), R"(a\x00\x09\x0D\x0A\x1B[31m\x7F)"},
        // A control character of the second set is two bytes, which a terminal may take as the opening of a sequence.
        {"\xC2\x9B[31m \xC2\x85 \xC2\xA0", "\\xC2\\x9B[31m \\xC2\\x85 \xC2\xA0"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Escaped(text), shown) << shown;
}

TEST(Strings, ATextOfSpacesOfAnyScriptIsBlank) {
    for (const std::string blank : {"", " \t \r\n", "\u3000", " \u3000\u00A0\u2003", "\u200B\uFEFF", "\u3164\u2800"}) {
        EXPECT_TRUE(IsBlank(blank)) << Escaped(blank);
    }
    for (const std::string shown : {"\u3000魔\u3000", " a ", "\xFF", "\u00B7", "\u3001"}) {
        EXPECT_FALSE(IsBlank(shown)) << Escaped(shown);
    }
}

}  // namespace
}  // namespace fc
