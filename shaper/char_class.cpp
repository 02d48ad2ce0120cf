#include "shaper/char_class.h"

#include <algorithm>
#include <array>

#include "shaper/unicode_groups.h"

namespace shaper {

namespace {

struct ClassMember {
    char16_t code;
    CharClass cls;
};

// Sorted by code point.
constexpr std::array<ClassMember, 41> kMembers = {{
    {0x0622, CharClass::Alef},  // alef with madda
    {0x0623, CharClass::Alef},  // alef with hamza above
    {0x0624, CharClass::Waw},   // waw with hamza
    {0x0625, CharClass::Alef},  // alef with hamza below
    {0x0626, CharClass::Yeh},   // yeh with hamza
    {0x0627, CharClass::Alef},  // alef
    {0x0628, CharClass::Beh},   // beh
    {0x0629, CharClass::Heh},   // teh marbuta
    {0x062A, CharClass::Beh},   // teh
    {0x062B, CharClass::Beh},   // theh
    {0x062C, CharClass::Jeem},  // jeem
    {0x062D, CharClass::Jeem},  // hah
    {0x062E, CharClass::Jeem},  // khah
    {0x062F, CharClass::Dal},   // dal
    {0x0630, CharClass::Dal},   // thal
    {0x0631, CharClass::Reh},   // reh
    {0x0632, CharClass::Reh},   // zain
    {0x0633, CharClass::Seen},  // seen
    {0x0634, CharClass::Seen},  // sheen
    {0x0635, CharClass::Sad},   // sad
    {0x0636, CharClass::Sad},   // dad
    {0x0637, CharClass::Tah},   // tah
    {0x0638, CharClass::Tah},   // zah
    {0x0639, CharClass::Ain},   // ain
    {0x063A, CharClass::Ain},   // ghain
    {0x0641, CharClass::Feh},   // feh
    {0x0642, CharClass::Qaf},   // qaf
    {0x0643, CharClass::Kaf},   // kaf
    {0x0644, CharClass::Lam},   // lam
    {0x0645, CharClass::Meem},  // meem
    {0x0646, CharClass::Noon},  // noon
    {0x0647, CharClass::Heh},   // heh
    {0x0648, CharClass::Waw},   // waw
    {0x0649, CharClass::Yeh},   // alef maksura
    {0x064A, CharClass::Yeh},   // yeh
    {0x067E, CharClass::Beh},   // peh
    {0x0686, CharClass::Jeem},  // tcheh
    {0x0698, CharClass::Reh},   // jeh
    {0x06A9, CharClass::Kaf},   // keheh
    {0x06AF, CharClass::Gaf},   // gaf
    {0x06CC, CharClass::Yeh},   // farsi yeh
}};

constexpr ClassSet kDualJoiningClasses = Bit(CharClass::Beh) | Bit(CharClass::Jeem) | Bit(CharClass::Seen) |
                                         Bit(CharClass::Sad) | Bit(CharClass::Tah) | Bit(CharClass::Ain) |
                                         Bit(CharClass::Feh) | Bit(CharClass::Qaf) | Bit(CharClass::Kaf) |
                                         Bit(CharClass::Gaf) | Bit(CharClass::Lam) | Bit(CharClass::Meem) |
                                         Bit(CharClass::Noon) | Bit(CharClass::Heh) | Bit(CharClass::Yeh);

bool InRange(int code, int first, int last) { return code >= first && code <= last; }

bool IsAsciiPunctuation(int code) {
    for (char c : {'!', '(', ')', '*', '+', ',', '-', '.', ':', ';', '='})
        if (code == c) return true;
    return false;
}

bool IsArabicPunctuation(int code) { return code == 0x060C || code == 0x061F || code == 0x0621; }

UnicodeGroup GroupOfCode(int code) {
    return code < 0 ? UnicodeGroup::Other : GroupOf(static_cast<char32_t>(code));
}

// The controls that space text: tab, line feed, line and form feed, carriage
// return, the information separators and the next-line control.
bool IsSpacingControl(int code) { return InRange(code, 0x09, 0x0D) || InRange(code, 0x1C, 0x1F) || code == 0x85; }

}  // namespace

CharClass ClassOf(int code) {
    auto it = std::lower_bound(kMembers.begin(), kMembers.end(), code,
                               [](const ClassMember& m, int c) { return m.code < c; });
    return (it != kMembers.end() && it->code == code) ? it->cls : CharClass::None;
}

bool IsDropped(int code) {
    // Latin small letters, the tatweel and the Arabic vowel signs that sit on
    // a letter.
    return InRange(code, 'a', 'z') || code == 0x0640 || InRange(code, 0x064B, 0x065F) || code == 0x0670;
}

bool IsUnseen(int code) {
    switch (GroupOfCode(code)) {
        case UnicodeGroup::Format:
            return code != kHalfSpace;
        case UnicodeGroup::Control:
            return !IsSpacingControl(code);
        default:
            return false;
    }
}

bool IsHalfSpace(int code) { return code == kHalfSpace; }

bool IsDigit(int code) { return InRange(code, '0', '9') || InRange(code, 0x0660, 0x0669) || InRange(code, 0x06F0, 0x06F9); }

bool IsBlankLike(int code) { return IsSpacingControl(code) || GroupOfCode(code) == UnicodeGroup::Separator; }

bool IsDigitOrPunctuation(int code) {
    return IsAsciiPunctuation(code) || IsArabicPunctuation(code) || IsDigit(code);
}

bool IsDualJoining(int code) { return Contains(kDualJoiningClasses, ClassOf(code)); }

bool IsClosingUnlessLast(int code) {
    switch (ClassOf(code)) {
        case CharClass::Alef:
        case CharClass::Dal:
        case CharClass::Reh:
        case CharClass::Waw:
            return true;
        default:
            return InRange(code, '0', '9') || InRange(code, 0x0660, 0x0669);
    }
}

bool IsAlwaysClosing(int code) {
    return code == 0x0D || IsAsciiPunctuation(code) || IsArabicPunctuation(code) || InRange(code, 0x06F0, 0x06F9);
}

bool IsUndrawnPunctuation(int code) {
    return GroupOfCode(code) == UnicodeGroup::PunctuationOrSymbol && !IsDigitOrPunctuation(code);
}

}  // namespace shaper
