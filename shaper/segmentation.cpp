#include "shaper/segmentation.h"

#include "document/float_to_int.h"
#include "shaper/char_class.h"

namespace shaper {

namespace {

constexpr int kNoCharacter = -1;
constexpr char16_t kSpace = 0x20;
constexpr char16_t kLineFeed = 0x0A;
constexpr char16_t kYehWithHamza = 0x0626;
constexpr char16_t kTehMarbuta = 0x0629;

struct Segmenter {
    int piece;
    float wordGap;
    const SegmentationRules& rules;
    LetterList letters;
    bool closed = false;
    int blankUnits = rules.blankUnitsPerLetter;
    int previous = kNoCharacter;

    bool PieceHasLetter() const { return !letters.empty() && letters.back()->m_wordIndex == piece; }

    void ClosePiece() {
        ++piece;
        closed = true;
    }

    void AddBlank() {
        if (PieceHasLetter() && !closed) ++piece;
        closed = true;
        blankUnits = TruncToInt(static_cast<float>(blankUnits) + wordGap);
    }

    void MakeLetter(char16_t c) {
        auto letter = std::make_unique<Letters>();
        letter->m_wordIndex = piece;
        letter->m_code = c;
        letter->m_blanksBefore = blankUnits;
        if (c == kYehWithHamza && rules.yehHamzaKeepsItsMark) letter->m_noSeparateMark = true;
        blankUnits = rules.blankUnitsPerLetter;
        closed = false;
        letters.push_back(std::move(letter));
    }

    bool EndsPieceUnlessLast(char16_t c) const {
        return IsClosingUnlessLast(c) || (c == kTehMarbuta && rules.tehMarbutaEndsPiece);
    }

    void Take(char16_t c, bool isLast) {
        if (IsDropped(c)) return;
        if (IsBlankLike(c)) AddBlank();
        if (IsDigitOrPunctuation(c) && previous != kNoCharacter && IsDualJoining(previous)) ++piece;
        if (c != kSpace && c != kLineFeed) MakeLetter(c);
        if (EndsPieceUnlessLast(c) && !isLast) ClosePiece();
        if (IsAlwaysClosing(c)) ClosePiece();
        previous = c;
    }
};

}  // namespace

LetterList SegmentText(const std::u16string& text, int firstPieceIndex, float wordGap, const SegmentationRules& rules) {
    Segmenter segmenter{firstPieceIndex, wordGap, rules, {}};
    for (size_t k = 0; k < text.size(); ++k) segmenter.Take(text[k], k + 1 == text.size());
    return std::move(segmenter.letters);
}

void AppendPieces(WordList& words, LetterList letters, int penNumber) {
    Word* current = nullptr;
    int currentIndex = 0;
    for (auto& letter : letters) {
        if (!current || letter->m_wordIndex != currentIndex) {
            words.push_back(std::make_unique<Word>());
            current = words.back().get();
            currentIndex = letter->m_wordIndex;
        }
        letter->m_indexInWord = static_cast<int32_t>(current->m_letters.size());
        letter->m_penNumber = penNumber;
        current->m_letters.push_back(std::move(letter));
    }
}

}  // namespace shaper
