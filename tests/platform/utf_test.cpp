/*
 * Checks conversion between UTF-16 and UTF-8. Persian text, CRLF and a character outside the BMP
 * must round-trip. Each malformed byte sequence must decode to U+FFFD and fail validation.
 */
#include "platform/base/utf.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf, RoundTripsPersianLineBreaksAndSupplementaryCharacters) {
    // U+1F600 takes a surrogate pair in UTF-16 and four bytes in UTF-8.
    const std::u16string text = u"کتاب\r\nخوب \U0001F600";
    EXPECT_EQ(platform::ToUtf16(platform::ToUtf8(text)), text);
    EXPECT_EQ(platform::ToUtf8(u"سلام"), "سلام");
}

TEST(Utf, BrokenSequencesBecomeReplacementCharacters) {
    const struct {
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"a\xFF" "b", u"a\uFFFDb"},        // not a lead byte
        {"\xD8", u"\uFFFD"},               // cut short
        {"\xC0\xAF", u"\uFFFD\uFFFD"},     // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // a surrogate
    };
    // Each byte of an overlong or surrogate sequence becomes its own U+FFFD: two for C0 AF, three
    // for ED A0 80.
    for (const auto& c : cases) EXPECT_EQ(platform::ToUtf16(c.utf8), c.utf16);
    EXPECT_EQ(platform::ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD") << "a lone surrogate";
    for (const auto& c : cases) EXPECT_FALSE(platform::IsValidUtf8(c.utf8)) << c.utf8;
}

TEST(Utf, ValidTextIncludesAnEncodedReplacementCharacter) {
    EXPECT_TRUE(platform::IsValidUtf8(""));
    // An encoded U+FFFD is itself valid UTF-8.
    EXPECT_TRUE(platform::IsValidUtf8("\xEF\xBF\xBD"));
    EXPECT_TRUE(platform::IsValidUtf8(platform::ToUtf8(u"کتاب\r\n\U0001F600")));
}

}  // namespace
