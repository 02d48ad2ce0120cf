/*
 * Turns a typed text into letters tagged with piece indices, and then into new pieces of a word
 * list. SegmentText feeds each character and its traits to a Segmenter. The Segmenter numbers the
 * pieces, carries blank units forward to the next letter, and advances the index on blanks,
 * half-spaces and closing characters. AppendPieces then gathers consecutive letters that share an
 * index into one Word. NumberContinuations walks the text with the same skipping and letter-making
 * rules, so its flags line up one to one with SegmentText's letters.
 */
#include "shaper/segmentation.h"

#include <algorithm>
#include <string_view>

#include "document/float_to_int.h"
#include "shaper/char_class.h"
#include "shaper/code_points.h"
#include "shaper/pens.h"

namespace shaper {

namespace {

constexpr char16_t kYehWithHamza = 0x0626;
constexpr char16_t kTehMarbuta = 0x0629;

// Dropped and unseen characters leave no letter and no trace, and they do not update `previous`
// either.
bool IsSkipped(Traits traits) { return Has(traits, Trait::Dropped) || Has(traits, Trait::Unseen); }

struct Segmenter {
    int piece;
    float wordGap;
    const SegmentationRules& rules;
    LetterList letters;
    bool closed = false;
    // The count starts from the rules' units, just as it restarts after each letter, so the text's
    // first letter gets them too.
    int blankUnits = rules.blankUnitsPerLetter;
    Traits previous = 0;  // of the last character that was not skipped

    // True when the last letter made carries the current index, that is, when the current piece
    // already has a letter.
    bool PieceHasLetter() const { return !letters.empty() && letters.back()->m_wordIndex == piece; }

    void ClosePiece() {
        ++piece;
        closed = true;
    }

    // Ends the piece that a letter of this run opened and left open.
    void EndOpenPiece() {
        // No increment when nothing is open, so two blanks in a row, or a blank right after a
        // closing character, give one boundary rather than an index with no letters.
        if (PieceHasLetter() && !closed) ++piece;
        closed = true;
    }

    void AddBlank() {
        EndOpenPiece();
        // Truncation happens after each blank. With 5 starting units and a gap of 2.5, two blanks
        // give 7.5 → 7, then 9.5 → 9, not 10.
        blankUnits = TruncToInt(static_cast<float>(blankUnits) + wordGap);
    }

    void MakeLetter(char16_t c) {
        auto letter = std::make_unique<Letters>();
        letter->m_wordIndex = piece;
        letter->m_code = c;
        // The letter takes the units gathered since the last letter; the count then restarts from
        // the rules' units.
        letter->m_blanksBefore = blankUnits;
        if (c == kYehWithHamza && rules.yehHamzaKeepsItsMark) letter->m_noSeparateMark = true;
        blankUnits = rules.blankUnitsPerLetter;
        closed = false;
        letters.push_back(std::move(letter));
    }

    bool EndsPieceUnlessLast(int code, Traits traits) const {
        // Take skips this for the text's last character, which leaves its piece open.
        return Has(traits, Trait::ClosingUnlessLast) || (code == kTehMarbuta && rules.tehMarbutaEndsPiece);
    }

    // Takes one character: its code point and the code units it was typed
    // as (two for a character beyond 16 bits, each of which makes a letter).
    void Take(int code, std::u16string_view units, bool isLast) {
        const Traits traits = TraitsOf(code);
        if (IsSkipped(traits)) return;
        if (Has(traits, Trait::Blank)) AddBlank();
        if (Has(traits, Trait::HalfSpace)) EndOpenPiece();
        // A digit or punctuation mark stands apart from a joining letter
        // whose piece is still open.
        if (Has(traits, Trait::StandsApart) && !closed && Has(previous, Trait::DualJoining)) ++piece;
        if (Has(traits, Trait::MakesLetter))
            for (char16_t unit : units) MakeLetter(unit);
        if (EndsPieceUnlessLast(code, traits) && !isLast) ClosePiece();
        if (Has(traits, Trait::Closing)) ClosePiece();
        previous = traits;
    }
};

}  // namespace

const SegmentationRules& SegmentationOf(int penNumber) {
    return TakesPen10Rules(penNumber) ? kPen10Segmentation : kPen01Segmentation;
}

bool MakesLetter(int code) { return Has(TraitsOf(code), Trait::MakesLetter); }

std::vector<bool> NumberContinuations(const std::u16string& text) {
    std::vector<bool> continues;
    bool afterDigit = false;
    ForEachCharacter(text, [&](int code, std::u16string_view units, bool) {
        const Traits traits = TraitsOf(code);
        if (IsSkipped(traits)) return;
        const bool digit = Has(traits, Trait::Digit);
        if (Has(traits, Trait::MakesLetter))
            for (size_t u = 0; u < units.size(); ++u) continues.push_back(afterDigit && digit);
        // Any kept non-digit, blanks included, resets this. Skipped characters do not, so a digit,
        // an unseen character and another digit still form one number.
        afterDigit = digit;
    });
    return continues;
}

LetterList SegmentText(const std::u16string& text, int firstPieceIndex, float wordGap, const SegmentationRules& rules) {
    // The aggregate's other members keep their defaults, including blankUnits, which starts from
    // rules.
    Segmenter segmenter{firstPieceIndex, wordGap, rules, {}};
    segmenter.letters.reserve(text.size());
    ForEachCharacter(text, [&segmenter](int code, std::u16string_view units, bool isLast) {
        segmenter.Take(code, units, isLast);
    });
    return std::move(segmenter.letters);
}

void AppendPieces(WordList& words, LetterList letters, int penNumber) {
    // This relies on letters of one index being consecutive, as SegmentText makes them; a repeated
    // index further on would start a second Word.
    for (auto start = letters.begin(); start != letters.end();) {
        const int pieceIndex = (*start)->m_wordIndex;
        const auto end = std::find_if(start, letters.end(),
                                      [pieceIndex](const auto& letter) { return letter->m_wordIndex != pieceIndex; });
        // Gaps left by indices that got no letter close up here: with 3 words already present,
        // piece indices 3 and 5 become Words 3 and 4.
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
