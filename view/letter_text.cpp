#include "view/letter_text.h"

#include <algorithm>

#include "document/float_to_int.h"
#include "shaper/char_class.h"
#include "shaper/segmentation.h"
#include "shaper/shaping_run.h"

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

// The blank units that one typed blank adds to a letter's, at the letter's
// scale; at least one, so that units no blank gave still count as one.
int64_t UnitsPerBlank(const Letters& letter) {
    const int32_t own = shaper::SegmentationOf(letter.m_penNumber).blankUnitsPerLetter;
    const int64_t added = int64_t{TruncToInt(static_cast<float>(own) + shaper::WordGapAt(letter.m_scale))} - own;
    return std::max<int64_t>(added, 1);
}

// The blanks typed between `previous` and `letter`: the letter's blank units
// beyond its pen's own and beyond the blank that a line break's carriage
// return before it, and its line feed after `previous`, each add.
int64_t BlanksBetween(const Letters& previous, const Letters& letter) {
    const int64_t perBlank = UnitsPerBlank(letter);
    const int64_t lineBreakUnits = perBlank * ((IsLineBreak(previous) ? 1 : 0) + (IsLineBreak(letter) ? 1 : 0));
    const int64_t typed = int64_t{letter.m_blanksBefore} -
                          shaper::SegmentationOf(letter.m_penNumber).blankUnitsPerLetter - lineBreakUnits;
    if (typed <= 0) return 0;
    return std::min((typed + perBlank - 1) / perBlank, kMostBlanks);
}

// What was typed between two letters: blanks, or a half-space where the
// letters would have joined without one, or nothing.
std::u16string Separator(const Letters& previous, const Letters& letter) {
    if (const int64_t blanks = BlanksBetween(previous, letter); blanks > 0)
        return std::u16string(static_cast<size_t>(blanks), kBlank);
    if (EndsWord(previous) && !IsLineBreak(letter)) return std::u16string(1, shaper::kHalfSpace);
    return {};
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
// them, then in `breaks` until a retyped letter does.
std::vector<const Letters*> RetypedLetters(const WordList& words) {
    std::vector<const Letters*> retyped;
    std::vector<const Letters*> pending;
    std::vector<const Letters*> breaks;
    bool afterLiveLetter = false;
    for (const auto& word : words)
        for (const auto& letter : word->m_letters) {
            if (IsLineBreak(*letter)) {
                if (afterLiveLetter && !retyped.empty()) pending.push_back(letter.get());
                continue;
            }
            afterLiveLetter = !letter->m_deleted;
            if (afterLiveLetter) breaks.insert(breaks.end(), pending.begin(), pending.end());
            pending.clear();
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
        if (previous) text += Separator(*previous, *letter);
        text += LetterToString(letter->m_code);
        previous = letter;
    }
    return text;
}
