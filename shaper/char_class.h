#pragma once
// The character classes of the glyph choice of both pens and the character
// sets that split a typed text into pieces.

#include <cstdint>

namespace shaper {

enum class CharClass : uint8_t {
    None,
    Alef,
    Beh,
    Jeem,
    Dal,
    Reh,
    Seen,
    Sad,
    Tah,
    Ain,
    Feh,
    Qaf,
    Kaf,
    Gaf,
    Lam,
    Meem,
    Noon,
    Waw,
    Heh,
    Yeh,
};
inline constexpr int kCharClassCount = 20;

// A set of classes, one bit per class.
using ClassSet = uint32_t;
constexpr ClassSet Bit(CharClass c) { return ClassSet{1} << static_cast<int>(c); }
constexpr bool Contains(ClassSet set, CharClass c) { return (set & Bit(c)) != 0; }
inline constexpr ClassSet kAnyClass = 0;

// The class of a typed UTF-16 code unit in both pens. U+0623 and U+0625 count
// as alef and U+0624 as waw, so that they join and end pieces as the bare
// letters do.
CharClass ClassOf(int code);

// Segmentation sets, by code point.
bool IsDropped(int code);        // skipped as if never typed, and counted as not drawn
bool IsUnseen(int code);         // format and control characters that are no blank: skipped, not counted
bool IsBlankLike(int code);      // space, line feed, carriage return, tab, the other spacing controls and separators
inline constexpr char16_t kHalfSpace = 0x200C;  // the zero-width non-joiner
bool IsHalfSpace(int code);      // the zero-width non-joiner: ends a piece, adds no blank
bool IsDigit(int code);          // 0 to 9 in ASCII, Arabic-Indic and extended Arabic-Indic
bool IsDigitOrPunctuation(int code);
bool IsDualJoining(int code);
bool IsClosingUnlessLast(int code);
bool IsAlwaysClosing(int code);
// Punctuation and symbols that no pen draws: keyless letters that stand
// apart from the letters around them, as the pens' own punctuation does.
bool IsUndrawnPunctuation(int code);

}  // namespace shaper
