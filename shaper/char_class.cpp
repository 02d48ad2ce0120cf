#include "shaper/char_class.h"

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
constexpr ClassSet kClosingClasses = Bit(CharClass::Alef) | Bit(CharClass::Dal) | Bit(CharClass::Reh) |
                                     Bit(CharClass::Waw);

// Every class member lies in the Arabic block, which a table indexes.
constexpr int kArabicBlock = 0x0600;
constexpr int kArabicBlockSize = 0x100;
constexpr auto kArabicBlockClasses = [] {
    std::array<CharClass, kArabicBlockSize> classes{};
    for (const ClassMember& member : kMembers) classes[member.code - kArabicBlock] = member.cls;
    return classes;
}();

constexpr bool InRange(int code, int first, int last) { return code >= first && code <= last; }

constexpr CharClass ClassOfCode(int code) {
    return InRange(code, kArabicBlock, kArabicBlock + kArabicBlockSize - 1) ? kArabicBlockClasses[code - kArabicBlock]
                                                                              : CharClass::None;
}

constexpr int kCarriageReturn = 0x0D;
constexpr int kTatweel = 0x0640;
constexpr int kCombiningGraphemeJoiner = 0x034F;

constexpr bool IsAsciiPunctuation(int code) {
    for (char c : {'!', '(', ')', '*', '+', ',', '-', '.', ':', ';', '='})
        if (code == c) return true;
    return false;
}

constexpr bool IsArabicPunctuation(int code) { return code == 0x060C || code == 0x061F || code == 0x0621; }

constexpr bool IsDigitCode(int code) {
    return InRange(code, '0', '9') || InRange(code, 0x0660, 0x0669) || InRange(code, 0x06F0, 0x06F9);
}

constexpr bool IsDigitOrPunctuation(int code) {
    return IsAsciiPunctuation(code) || IsArabicPunctuation(code) || IsDigitCode(code);
}

// The controls that space text: tab, line feed, line and form feed, carriage
// return, the information separators and the next-line control.
constexpr bool IsSpacingControl(int code) {
    return InRange(code, 0x09, 0x0D) || InRange(code, 0x1C, 0x1F) || code == 0x85;
}

// Marks that choose how the character before them looks or keep it whole,
// and show nothing themselves.
constexpr bool IsSelectorMark(int code) {
    return InRange(code, 0xFE00, 0xFE0F) || InRange(code, 0xE0100, 0xE01EF) || code == kCombiningGraphemeJoiner;
}

constexpr bool IsDropped(int code, UnicodeGroup group) {
    return InRange(code, 'a', 'z') || code == kTatweel || (group == UnicodeGroup::Mark && !IsSelectorMark(code));
}

constexpr bool IsUnseen(int code, UnicodeGroup group) {
    switch (group) {
        case UnicodeGroup::Format:
            return code != kHalfSpace;
        case UnicodeGroup::Control:
            return !IsSpacingControl(code);
        case UnicodeGroup::Mark:
            return IsSelectorMark(code);
        default:
            return false;
    }
}

constexpr bool IsUndrawnPunctuation(int code, UnicodeGroup group) {
    return group == UnicodeGroup::PunctuationOrSymbol && !IsDigitOrPunctuation(code);
}

constexpr bool IsClosingUnlessLast(int code) {
    return Contains(kClosingClasses, ClassOfCode(code)) || InRange(code, '0', '9') || InRange(code, 0x0660, 0x0669);
}

constexpr bool IsAlwaysClosing(int code) {
    return code == kCarriageReturn || IsAsciiPunctuation(code) || IsArabicPunctuation(code) ||
           InRange(code, 0x06F0, 0x06F9);
}

constexpr Traits If(bool holds, Trait t) { return holds ? Bit(t) : Traits{0}; }

constexpr Traits WorkOutTraits(int code) {
    const UnicodeGroup group = code < 0 ? UnicodeGroup::Other : GroupOf(static_cast<char32_t>(code));
    const bool dropped = IsDropped(code, group);
    const bool skipped = dropped || IsUnseen(code, group);
    const bool blank = !skipped && (IsSpacingControl(code) || group == UnicodeGroup::Separator);
    const bool halfSpace = code == kHalfSpace;
    const bool undrawnPunctuation = IsUndrawnPunctuation(code, group);
    return If(dropped, Trait::Dropped) | If(skipped && !dropped, Trait::Unseen) | If(blank, Trait::Blank) |
           If(halfSpace, Trait::HalfSpace) |
           If(!skipped && !halfSpace && (code == kCarriageReturn || !blank), Trait::MakesLetter) |
           If(IsDigitCode(code), Trait::Digit) |
           If(IsDigitOrPunctuation(code) || undrawnPunctuation, Trait::StandsApart) |
           If(Contains(kDualJoiningClasses, ClassOfCode(code)), Trait::DualJoining) |
           If(IsClosingUnlessLast(code), Trait::ClosingUnlessLast) |
           If(IsAlwaysClosing(code) || undrawnPunctuation, Trait::Closing);
}

// The traits of the characters a Persian text is mostly typed in, worked out
// when the program is built: every code point up to the end of the Arabic block.
constexpr int kTabledCodes = kArabicBlock + kArabicBlockSize;
constexpr auto kTabledTraits = [] {
    std::array<Traits, kTabledCodes> traits{};
    for (int code = 0; code < kTabledCodes; ++code) traits[static_cast<size_t>(code)] = WorkOutTraits(code);
    return traits;
}();

}  // namespace

CharClass ClassOf(int code) { return ClassOfCode(code); }

Traits TraitsOf(int code) {
    return code >= 0 && code < kTabledCodes ? kTabledTraits[static_cast<size_t>(code)] : WorkOutTraits(code);
}

}  // namespace shaper
