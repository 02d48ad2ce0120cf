#include "view/letter_text.h"

#include <algorithm>

#include "shaper/char_class.h"
#include "shaper/segmentation.h"
#include "view/blank_units.h"

namespace {

constexpr int32_t kArabicYeh = 0x0649;
constexpr int32_t kFarsiYeh = 0x06CC;
constexpr int32_t kHamza = 0x0621;
constexpr int32_t kLineBreak = 13;
constexpr char16_t kBlank = u' ';
constexpr char16_t kLineBreakText[] = u"\r\n";
// More blanks than anyone types between two letters; blank units beyond them
// come from a damaged file and give no more blanks.
constexpr int64_t kMostBlanks = 100;

bool IsLineBreak(const Letters& letter) { return letter.m_code == kLineBreak; }

bool IsRetypedAsItself(int32_t code) {
    const std::span<const CodeRange> ranges = RetypedAsThemselves();
    return std::any_of(ranges.begin(), ranges.end(),
                       [code](const CodeRange& range) { return range.first <= code && code <= range.last; }) ||
           shaper::IsDigitOrPunctuation(code) || code == kHamza;
}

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
// adds to the line break, and the one that its line feed adds to the letter
// after it.
int64_t BlanksBefore(const Letters* previous, const Letters& letter) {
    const int64_t lineBreakBlanks = (previous && IsLineBreak(*previous) ? 1 : 0) + (IsLineBreak(letter) ? 1 : 0);
    return std::clamp<int64_t>(BlanksRecorded(letter) - lineBreakBlanks, 0, kMostBlanks);
}

// What was typed before `letter`: blanks, or a half-space where the letters
// would have joined without one, or nothing.
std::u16string Separator(const Letters* previous, const Letters& letter) {
    if (const int64_t blanks = BlanksBefore(previous, letter); blanks > 0)
        return std::u16string(static_cast<size_t>(blanks), kBlank);
    if (previous && EndsWord(*previous) && WouldJoin(*previous, letter))
        return std::u16string(1, shaper::kHalfSpace);
    return {};
}

// Whether the line feed of a line break right before `letter` is recorded in
// it: the line break was typed with the letter's text.
bool RecordsLineFeed(const Letters& letter) { return BlanksBefore(nullptr, letter) > 0; }

// The line breaks of `breaks`, which come right before `first`, that its
// text started with.
std::vector<const Letters*> LeadingLineBreaks(std::span<const Letters* const> breaks, const Letters& first) {
    size_t start = breaks.size();
    for (const Letters* after = &first; start > 0 && RecordsLineFeed(*after);) after = breaks[--start];
    return {breaks.begin() + static_cast<std::ptrdiff_t>(start), breaks.end()};
}

}  // namespace

std::u16string LetterToString(int32_t code) {
    if (code == kLineBreak) return kLineBreakText;
    if (code == kArabicYeh || code == kFarsiYeh) return std::u16string(1, static_cast<char16_t>(kFarsiYeh));
    if (IsRetypedAsItself(code)) return std::u16string(1, static_cast<char16_t>(code));
    return {};
}

bool IsRetyped(const Letters& letter) {
    return letter.m_selected && !letter.m_locked && !letter.m_deleted && !IsLineBreak(letter) &&
           !LetterToString(letter.m_code).empty();
}

// Line breaks wait in `pending` until a letter that is not deleted follows
// them, then in `breaks` until a retyped letter does. Before the first
// retyped letter, the line breaks since the last letter wait in `leading`.
std::vector<const Letters*> RetypedLetters(const WordList& words) {
    std::vector<const Letters*> retyped;
    std::vector<const Letters*> pending;
    std::vector<const Letters*> breaks;
    std::vector<const Letters*> leading;
    bool afterLiveLetter = false;
    for (const auto& word : words)
        for (const auto& letter : word->m_letters) {
            if (IsLineBreak(*letter)) {
                if (afterLiveLetter && !retyped.empty()) pending.push_back(letter.get());
                if (retyped.empty()) leading.push_back(letter.get());
                continue;
            }
            afterLiveLetter = !letter->m_deleted;
            if (afterLiveLetter) breaks.insert(breaks.end(), pending.begin(), pending.end());
            pending.clear();
            if (IsRetyped(*letter) && retyped.empty()) retyped = LeadingLineBreaks(leading, *letter);
            leading.clear();
            if (!IsRetyped(*letter)) continue;
            retyped.insert(retyped.end(), breaks.begin(), breaks.end());
            breaks.clear();
            retyped.push_back(letter.get());
        }
    return retyped;
}

std::u16string RetypedText(std::span<const Letters* const> letters) {
    std::u16string text;
    const Letters* previous = nullptr;
    for (const Letters* letter : letters) {
        text += Separator(previous, *letter);
        text += LetterToString(letter->m_code);
        previous = letter;
    }
    return text;
}
