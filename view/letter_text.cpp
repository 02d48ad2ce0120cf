#include "view/letter_text.h"

#include <algorithm>

#include "shaper/char_class.h"
#include "shaper/segmentation.h"

namespace {

constexpr int32_t kArabicYeh = 0x0649;
constexpr int32_t kFarsiYeh = 0x06CC;
constexpr int32_t kHamza = 0x0621;
constexpr char16_t kBlank = u' ';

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

}  // namespace

std::u16string LetterToString(int32_t code) {
    if (code == kArabicYeh || code == kFarsiYeh) return std::u16string(1, static_cast<char16_t>(kFarsiYeh));
    if (IsRetypedAsItself(code)) return std::u16string(1, static_cast<char16_t>(code));
    return {};
}

std::u16string RetypedText(const Letters& letter, const Letters* next) {
    std::u16string text = LetterToString(letter.m_code);
    if (text.empty() || !EndsWord(letter)) return text;
    const bool typedRightAfter =
        next && next->m_blanksBefore == shaper::SegmentationOf(next->m_penNumber).blankUnitsPerLetter;
    text += typedRightAfter ? shaper::kHalfSpace : kBlank;
    return text;
}
