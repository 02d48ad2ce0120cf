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

inline constexpr char16_t kHalfSpace = 0x200C;  // the zero-width non-joiner

// What splitting a text into pieces does with a typed character, by its code
// point: a set of these traits, worked out once for each character.
enum class Trait : uint16_t {
    Dropped,             // skipped as if never typed, and counted as not drawn: Latin small letters,
                         // the tatweel, and the marks that sit on a letter (the vowel signs among them)
    Unseen,              // skipped, not counted: the format characters but the half-space, the controls
                         // that are no blank, the variation selectors and the combining grapheme joiner
    Blank,               // adds a blank: space, line feed, carriage return, tab, the other spacing
                         // controls and the separators
    HalfSpace,           // the zero-width non-joiner: ends an open piece, adds no blank
    MakesLetter,         // becomes a letter: not skipped, no half-space, no blank but the carriage return
    Digit,               // 0 to 9 in ASCII, Arabic-Indic and extended Arabic-Indic
    StandsApart,         // a digit, punctuation or an undrawn symbol: joins no letter before it
    DualJoining,         // joins the letters on both sides
    ClosingUnlessLast,   // ends its piece unless it ends the text: alefs, dals, rehs, waws, some digits
    Closing,             // always ends its piece: the carriage return, the pens' punctuation, the
                         // extended Arabic-Indic digits, and punctuation and symbols no pen draws
};
using Traits = uint16_t;
constexpr Traits Bit(Trait t) { return static_cast<Traits>(1u << static_cast<int>(t)); }
constexpr bool Has(Traits traits, Trait t) { return (traits & Bit(t)) != 0; }

Traits TraitsOf(int code);

}  // namespace shaper
