/*
 * Checks shaper::GroupOf against Qt's character category for every code point from 0 to U+10FFFF,
 * mapping each category to its expected group through a switch. Any category the switch does not
 * name, letters and spacing marks among them, is expected in Other. Only the first ten mismatches
 * are reported one by one, while the count covers them all.
 */
#include <QChar>
#include <gtest/gtest.h>

#include "shaper/unicode_groups.h"

using shaper::UnicodeGroup;

namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;

UnicodeGroup GroupOfCategory(QChar::Category category) {
    switch (category) {
        case QChar::Other_Control:
            return UnicodeGroup::Control;
        case QChar::Other_Format:
            return UnicodeGroup::Format;
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return UnicodeGroup::Separator;
        case QChar::Punctuation_Connector:
        case QChar::Punctuation_Dash:
        case QChar::Punctuation_Open:
        case QChar::Punctuation_Close:
        case QChar::Punctuation_InitialQuote:
        case QChar::Punctuation_FinalQuote:
        case QChar::Punctuation_Other:
        case QChar::Symbol_Math:
        case QChar::Symbol_Currency:
        case QChar::Symbol_Modifier:
        case QChar::Symbol_Other:
            return UnicodeGroup::PunctuationOrSymbol;
        case QChar::Mark_NonSpacing:
        case QChar::Mark_Enclosing:
            return UnicodeGroup::Mark;
        default:
            return UnicodeGroup::Other;
    }
}

// The table holds the Unicode version that Qt holds, so every code point
// must fall in the group of its category there.
TEST(UnicodeGroups, EveryCodePointIsInTheGroupOfItsCategory) {
    // Pins Qt's Unicode version, so that a Qt with newer assignments fails here once, not at
    // scattered code points.
    ASSERT_EQ(QChar::currentUnicodeVersion(), QChar::Unicode_14_0);
    int wrong = 0;
    for (char32_t c = 0; c <= kLastCodePoint; ++c)
        if (shaper::GroupOf(c) != GroupOfCategory(QChar::category(c)) && ++wrong <= 10)
            ADD_FAILURE() << std::hex << "U+" << static_cast<uint32_t>(c);
    EXPECT_EQ(wrong, 0);
    // One past the last code point must also fall in Other.
    EXPECT_EQ(shaper::GroupOf(kLastCodePoint + 1), UnicodeGroup::Other);
}

}  // namespace
