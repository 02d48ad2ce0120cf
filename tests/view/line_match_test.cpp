#include <gtest/gtest.h>

#include "platform/base/utf.h"
#include "view/line_match.h"

namespace {

constexpr std::optional<size_t> kNone;

// Lines the edit left, and changed lines still alike, stand for their old
// lines in order; the rest one for one where their number is kept.
TEST(MatchLines, PairsLinesLeftAndLinesStillAlike) {
    const struct {
        std::u16string old, edited;
        std::vector<std::optional<size_t>> match;
    } cases[] = {
        {u"ab\r\ncd", u"ab\r\ncd", {0, 1}},
        {u"abc\r\nde\r\nfgh", u"abcx\r\nde\r\nfghx", {0, 1, 2}},
        {u"سیم بسا\r\nبود دل\r\nمن", u"سیم بسای\r\nنو\r\nبود دلی\r\nمن", {0, 2, 3}},
        {u"abc\r\nde\r\nfgh", u"xbc\r\nfgh", {0, kNone, 1}},
        {u"abc\r\nde\r\nfgh", u"abc\r\nq\r\nr\r\nfgh", {0, kNone, 3}},
        {u"abc\r\ndef", u"xyz\r\nuvw", {0, 1}},
        {u"abc\r\ndef", u"xyz", {kNone, kNone}},
        {u"\r\nab", u"\r\n\r\nab", {0, 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchLines(c.old, c.edited), c.match)
            << platform::ToUtf8(c.old) << " | " << platform::ToUtf8(c.edited);
}

}  // namespace
