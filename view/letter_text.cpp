#include "view/letter_text.h"

#include <algorithm>

#include "shaper/char_class.h"
#include "shaper/segmentation.h"
#include "view/blank_units.h"

namespace {

constexpr int32_t kArabicYeh = 0x0649;
constexpr int32_t kFarsiYeh = 0x06CC;
constexpr int32_t kLineBreak = 13;
constexpr char16_t kBlank = u' ';
constexpr char16_t kLineBreakText[] = u"\r\n";

constexpr int32_t kLastCodeUnit = 0xFFFF;

// Every code unit that the shaper keeps as a letter, drawn or not; the two
// halves of a character beyond 16 bits come back one after the other.
bool IsRetypedAsItself(int32_t code) { return code >= 0 && code <= kLastCodeUnit && shaper::MakesLetter(code); }

bool EndsWord(const Letters& letter) {
    if (letter.m_positionCode != kFinal && letter.m_positionCode != kIsolated) return false;
    const std::span<const int> codes = WordEndCodes();
    return std::find(codes.begin(), codes.end(), letter.m_code) != codes.end();
}

// Whether the shaper puts the two letters in one piece when they are typed
// one right after the other.
bool WouldJoin(const Letters& previous, const Letters& letter) {
    const shaper::LetterList pair = shaper::SegmentText(LetterToString(previous.m_code) + LetterToString(letter.m_code),
                                                        0, 0.0f, shaper::SegmentationOf(previous.m_penNumber));
    return pair.size() == 2 && pair.front()->m_wordIndex == pair.back()->m_wordIndex;
}

// The blanks typed before `letter`, after `previous` or at the start: those
// its blank units record beyond the one that a line break's carriage return
// adds to the line break, and the one that the line feed of a line break
// before it in its own text adds to it.
int64_t BlanksBefore(const Letters* previous, const Letters& letter, bool startsText) {
    const bool afterOwnLineBreak = previous && IsLineBreak(*previous) && !startsText;
    const int64_t lineBreakBlanks = (afterOwnLineBreak ? 1 : 0) + (IsLineBreak(letter) ? 1 : 0);
    return std::clamp<int64_t>(BlanksRecorded(letter) - lineBreakBlanks, 0, kMostBlanks);
}

// What was typed before `letter`: blanks, or a half-space where the letters
// would have joined without one, or nothing.
std::u16string Separator(const Letters* previous, const Letters& letter, bool startsText) {
    if (const int64_t blanks = BlanksBefore(previous, letter, startsText); blanks > 0)
        return std::u16string(static_cast<size_t>(blanks), kBlank);
    if (previous && EndsWord(*previous) && WouldJoin(*previous, letter))
        return std::u16string(1, shaper::kHalfSpace);
    return {};
}

}  // namespace

std::u16string LetterToString(int32_t code) {
    if (code == kLineBreak) return kLineBreakText;
    if (code == kArabicYeh || code == kFarsiYeh) return std::u16string(1, static_cast<char16_t>(kFarsiYeh));
    if (IsRetypedAsItself(code)) return std::u16string(1, static_cast<char16_t>(code));
    return {};
}

bool IsLineBreak(const Letters& letter) { return letter.m_code == kLineBreak; }

bool MayRecordLineFeed(const Letters& letter) { return BlanksBefore(nullptr, letter, true) > 0; }

bool IsRetyped(const Letters& letter) {
    return letter.m_selected && !letter.m_locked && !letter.m_deleted && !IsLineBreak(letter) &&
           !LetterToString(letter.m_code).empty();
}

std::u16string RetypedText(std::span<const Letters* const> letters, std::span<const size_t> textStarts) {
    std::u16string text;
    const Letters* previous = nullptr;
    auto nextStart = textStarts.begin();
    for (size_t i = 0; i < letters.size(); ++i) {
        const bool startsText = nextStart != textStarts.end() && *nextStart == i;
        if (startsText) ++nextStart;
        text += Separator(previous, *letters[i], startsText);
        text += LetterToString(letters[i]->m_code);
        previous = letters[i];
    }
    return text;
}
