#include "shaper/segmentation.h"

#include <algorithm>
#include <string_view>

#include "document/float_to_int.h"
#include "shaper/char_class.h"
#include "shaper/pens.h"

namespace shaper {

namespace {

constexpr int kNoCharacter = -1;
constexpr char16_t kCarriageReturn = 0x0D;
constexpr char16_t kYehWithHamza = 0x0626;
constexpr char16_t kTehMarbuta = 0x0629;

constexpr char16_t kFirstHighSurrogate = 0xD800;
constexpr char16_t kFirstLowSurrogate = 0xDC00;
constexpr char16_t kLastLowSurrogate = 0xDFFF;
constexpr int kFirstPairedCodePoint = 0x10000;
constexpr int kBitsPerSurrogate = 10;

bool IsHighSurrogate(char16_t unit) { return unit >= kFirstHighSurrogate && unit < kFirstLowSurrogate; }
bool IsLowSurrogate(char16_t unit) { return unit >= kFirstLowSurrogate && unit <= kLastLowSurrogate; }

bool IsSurrogatePair(const std::u16string& text, size_t k) {
    return k + 1 < text.size() && IsHighSurrogate(text[k]) && IsLowSurrogate(text[k + 1]);
}

int PairCodePoint(char16_t high, char16_t low) {
    return kFirstPairedCodePoint + ((high - kFirstHighSurrogate) << kBitsPerSurrogate) + (low - kFirstLowSurrogate);
}

// Characters that change nothing, not even the previous character.
bool IsSkipped(int code) { return IsDropped(code) || IsUnseen(code); }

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

    bool EndsPieceUnlessLast(int code) const {
        return IsClosingUnlessLast(code) || (code == kTehMarbuta && rules.tehMarbutaEndsPiece);
    }

    static bool StandsApart(int code) { return IsDigitOrPunctuation(code) || IsUndrawnPunctuation(code); }

    // Takes one character: its code point and the code units it was typed
    // as (two for a character beyond 16 bits, each of which makes a letter).
    void Take(int code, std::u16string_view units, bool isLast) {
        if (IsSkipped(code)) return;
        if (IsBlankLike(code)) AddBlank();
        if (IsHalfSpace(code)) EndOpenPiece();
        // A digit or punctuation mark stands apart from a joining letter
        // whose piece is still open.
        if (StandsApart(code) && !closed && previous != kNoCharacter && IsDualJoining(previous)) ++piece;
        if (MakesLetter(code))
            for (char16_t unit : units) MakeLetter(unit);
        if (EndsPieceUnlessLast(code) && !isLast) ClosePiece();
        if (IsAlwaysClosing(code) || IsUndrawnPunctuation(code)) ClosePiece();
        previous = code;
    }
};

// Calls `take` with each character of `text`: its code point, its code
// units and whether they end the text. A surrogate half that is not part of
// a pair is a character of its own.
template <class Take>
void ForEachCharacter(const std::u16string& text, Take take) {
    for (size_t k = 0; k < text.size();) {
        const size_t units = IsSurrogatePair(text, k) ? 2 : 1;
        const int code = units == 2 ? PairCodePoint(text[k], text[k + 1]) : text[k];
        take(code, std::u16string_view(text).substr(k, units), k + units == text.size());
        k += units;
    }
}

}  // namespace

const SegmentationRules& SegmentationOf(int penNumber) {
    return TakesPen10Rules(penNumber) ? kPen10Segmentation : kPen01Segmentation;
}

bool MakesLetter(int code) {
    return !IsSkipped(code) && !IsHalfSpace(code) && (code == kCarriageReturn || !IsBlankLike(code));
}

std::vector<bool> NumberContinuations(const std::u16string& text) {
    std::vector<bool> continues;
    bool afterDigit = false;
    ForEachCharacter(text, [&](int code, std::u16string_view units, bool) {
        if (IsSkipped(code)) return;
        if (MakesLetter(code))
            for (size_t u = 0; u < units.size(); ++u) continues.push_back(afterDigit && IsDigit(code));
        afterDigit = IsDigit(code);
    });
    return continues;
}

LetterList SegmentText(const std::u16string& text, int firstPieceIndex, float wordGap, const SegmentationRules& rules) {
    Segmenter segmenter{firstPieceIndex, wordGap, rules, {}};
    segmenter.letters.reserve(text.size());
    ForEachCharacter(text, [&segmenter](int code, std::u16string_view units, bool isLast) {
        segmenter.Take(code, units, isLast);
    });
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
