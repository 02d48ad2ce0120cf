#include "shaper/segmentation.h"

#include <algorithm>

#include "document/float_to_int.h"
#include "shaper/char_class.h"
#include "shaper/pens.h"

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

    // Ends the piece that a letter of this run opened and left open.
    void EndOpenPiece() {
        if (PieceHasLetter() && !closed) ++piece;
        closed = true;
    }

    void AddBlank() {
        EndOpenPiece();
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
        if (IsHalfSpace(c)) EndOpenPiece();
        // A digit or punctuation mark stands apart from a joining letter
        // whose piece is still open.
        if (IsDigitOrPunctuation(c) && !closed && previous != kNoCharacter && IsDualJoining(previous)) ++piece;
        if (MakesLetter(c)) MakeLetter(c);
        if (EndsPieceUnlessLast(c) && !isLast) ClosePiece();
        if (IsAlwaysClosing(c)) ClosePiece();
        previous = c;
    }
};

}  // namespace

const SegmentationRules& SegmentationOf(int penNumber) {
    return TakesPen10Rules(penNumber) ? kPen10Segmentation : kPen01Segmentation;
}

bool MakesLetter(char16_t c) { return !IsDropped(c) && !IsHalfSpace(c) && c != kSpace && c != kLineFeed; }

std::vector<bool> NumberContinuations(const std::u16string& text) {
    std::vector<bool> continues;
    bool afterDigit = false;
    for (char16_t c : text) {
        if (IsDropped(c)) continue;
        if (MakesLetter(c)) continues.push_back(afterDigit && IsDigit(c));
        afterDigit = IsDigit(c);
    }
    return continues;
}

LetterList SegmentText(const std::u16string& text, int firstPieceIndex, float wordGap, const SegmentationRules& rules) {
    Segmenter segmenter{firstPieceIndex, wordGap, rules, {}};
    segmenter.letters.reserve(text.size());
    for (size_t k = 0; k < text.size(); ++k) segmenter.Take(text[k], k + 1 == text.size());
    return std::move(segmenter.letters);
}

void AppendPieces(WordList& words, LetterList letters, int penNumber) {
    for (auto start = letters.begin(); start != letters.end();) {
        const int pieceIndex = (*start)->m_wordIndex;
        const auto end = std::find_if(start, letters.end(),
                                      [pieceIndex](const auto& letter) { return letter->m_wordIndex != pieceIndex; });
        const auto wordIndex = static_cast<int32_t>(words.size());
        auto& piece = words.emplace_back(std::make_unique<Word>())->m_letters;
        piece.reserve(size_t(end - start));
        for (; start != end; ++start) {
            (*start)->m_wordIndex = wordIndex;
            (*start)->m_indexInWord = static_cast<int32_t>(piece.size());
            (*start)->m_penNumber = penNumber;
            piece.push_back(std::move(*start));
        }
    }
}

}  // namespace shaper
