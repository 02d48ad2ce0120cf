#include "shaper/piece_placement.h"

#include <algorithm>
#include <limits>

#include "document/parking.h"
#include "document/undrawn_letter.h"
#include "shaper/char_class.h"
#include "shaper/glyph_choice.h"
#include "shaper/segmentation.h"

namespace shaper {

namespace {

bool HasGlyph(const Word& word) {
    return std::any_of(word.m_letters.begin(), word.m_letters.end(),
                       [](const auto& letter) { return letter->m_glyphKey != kNoGlyph; });
}

// A piece of one digit that has a glyph.
bool IsPlacedDigit(const Word& word) {
    return word.m_letters.size() == 1 && Has(TraitsOf(word.m_letters.front()->m_code), Trait::Digit) &&
           word.m_letters.front()->m_glyphKey != kNoGlyph;
}

}  // namespace

PiecePlacer::PiecePlacer(const ShapingInput& input, int lineBreakKey)
    : m_lineBreakKey(lineBreakKey),
      m_continuesNumber(NumberContinuations(input.text)),
      m_pen(input.penX),
      m_runStart(input.penX),
      m_gap(input.wordGap),
      m_glyphScale(input.glyphScale),
      m_baselineY(input.baselineY) {}

void PiecePlacer::PlacePieces(WordList& words, size_t firstNew) {
    size_t letter = 0;
    for (size_t p = firstNew; p < words.size();) {
        const bool number = IsPlacedDigit(*words[p]);
        const size_t end = number ? NumberEnd(words, p, letter) : p + 1;
        if (number)
            PlaceNumber(words, p, end);
        else
            PlacePiece(*words[p]);
        for (; p < end; ++p) letter += words[p]->m_letters.size();
    }
}

size_t PiecePlacer::NumberEnd(const WordList& words, size_t first, size_t letter) const {
    size_t end = first + 1;
    while (end < words.size() && IsPlacedDigit(*words[end]) && letter + (end - first) < m_continuesNumber.size() &&
           m_continuesNumber[letter + (end - first)])
        ++end;
    return end;
}

// The digits of a number read left to right, each joined at the exit point of
// the one before it. The number as a whole stands where a single letter
// would: its right edge at that letter's join point, and the pen one gap
// left of its left edge.
void PiecePlacer::PlaceNumber(WordList& words, size_t first, size_t end) {
    float join = 0;
    float right = 0;
    for (size_t p = first; p < end; ++p) {
        Letters& digit = *words[p]->m_letters.front();
        const GlyphMetrics& m = digit.m_metrics;
        digit.m_shapeAltCopy = digit.m_hasShapeAlternates;
        TakeRunScale(digit);
        digit.m_x = join + m.entryDx;
        digit.m_y = m_baselineY + m.entryDy;
        right = digit.m_x + m.boxWidth;
        join = digit.m_x + m.exitX;
    }
    const Letters& firstDigit = *words[first]->m_letters.front();
    const float shift = (SingleX(firstDigit, BlankUnitsBefore(firstDigit)) - firstDigit.m_metrics.entryDx) - right;
    for (size_t p = first; p < end; ++p) {
        Letters& digit = *words[p]->m_letters.front();
        digit.m_x += shift;
        PlaceMark(digit, Placement::Isolated);
    }
    m_pen = firstDigit.m_x - m_gap;
    m_carriedUnits = 0;
}

void PiecePlacer::PlacePiece(Word& word) {
    if (!HasGlyph(word)) {
        PassOver(word);
        return;
    }
    const size_t count = word.m_letters.size();
    const Letters& first = *word.m_letters.front();
    // Every piece hangs from the baseline, also when its last letter has no glyph.
    m_y = m_baselineY;
    for (size_t index = count; index-- > 0;) {
        Letters& letter = *word.m_letters[index];
        letter.m_shapeAltCopy = letter.m_hasShapeAlternates;
        TakeRunScale(letter);
        if (letter.m_glyphKey == kNoGlyph) {
            // A keyless letter stands where the piece has come to, on its
            // line, but takes no room. A keyless first letter still
            // moves the pen past the piece, as a first letter with zero
            // metrics standing at the pen would: skipped like the others, it
            // would leave the pen at the piece's end and the next piece
            // would be drawn over this one.
            PlaceUndrawn(letter, m_pen, m_y);
            if (count > 1 && index == 0) m_pen = PenPastPiece(0.0f, m_pen, first);
            continue;
        }
        PlaceLetter(letter, index, count, first);
    }
    m_carriedUnits = 0;
}

int32_t PiecePlacer::BlankUnitsBefore(const Letters& first) const {
    const int64_t units = int64_t{first.m_blanksBefore} + m_carriedUnits;
    return static_cast<int32_t>(std::min<int64_t>(units, std::numeric_limits<int32_t>::max()));
}

// A longer piece still moves the pen past it, as a first letter with zero
// metrics standing at the pen would.
void PiecePlacer::PassOver(Word& word) {
    for (auto& letter : word.m_letters) {
        letter->m_shapeAltCopy = letter->m_hasShapeAlternates;
        TakeRunScale(*letter);
        PlaceUndrawn(*letter, m_pen, m_baselineY);
    }
    const Letters& first = *word.m_letters.front();
    if (word.m_letters.size() > 1) m_pen = PenPastPiece(0.0f, m_pen, first);
    const int32_t own = SegmentationOf(first.m_penNumber).blankUnitsPerLetter;
    if (first.m_blanksBefore > own) m_carriedUnits = BlankUnitsBefore(first) - own;
}

void PiecePlacer::TakeRunScale(Letters& letter) const {
    letter.m_scale = m_glyphScale;
    letter.m_markScale = m_glyphScale;
}

void PiecePlacer::PlaceLetter(Letters& letter, size_t index, size_t count, const Letters& first) {
    if (count == 1 && letter.m_glyphKey == m_lineBreakKey)
        PlaceLineBreak(letter);
    else if (count == 1)
        PlaceSingle(letter);
    else if (index + 1 == count)
        PlaceLast(letter, first);
    else if (index > 0)
        PlaceMiddle(letter);
    else
        PlaceFirst(letter);
}

void PiecePlacer::PlaceLineBreak(Letters& letter) {
    m_baselineY += letter.m_metrics.boxHeight;
    m_pen = m_runStart;
    letter.m_deleted = true;
    letter.m_x = kParkedAt;
    letter.m_y = kParkedAt;
}

void PiecePlacer::PlaceSingle(Letters& letter) {
    const GlyphMetrics& m = letter.m_metrics;
    letter.m_x = ShiftedX(letter, Placement::Isolated, SingleX(letter, BlankUnitsBefore(letter)));
    letter.m_y = m_baselineY + m.entryDy;
    m_pen = (m.exitX - m_gap) + letter.m_x;
    PlaceMark(letter, Placement::Isolated);
}

void PiecePlacer::PlaceLast(Letters& letter, const Letters& first) {
    const GlyphMetrics& m = letter.m_metrics;
    const float x = (m_pen - static_cast<float>(BlankUnitsBefore(first)) * m_gap) - first.m_pieceAdvance;
    letter.m_x = ShiftedX(letter, Placement::Last, x);
    letter.m_y = m_baselineY + m.entryDy;
    m_pen = m.exitX + letter.m_x;
    m_y = m.exitY + letter.m_y;
    PlaceMark(letter, Placement::Last);
}

void PiecePlacer::PlaceMiddle(Letters& letter) {
    const GlyphMetrics& m = letter.m_metrics;
    letter.m_x = m_pen + m.entryDx;
    letter.m_y = m_y + m.entryDy;
    m_pen = m.exitX + letter.m_x;
    m_y = m.exitY + letter.m_y;
    PlaceMark(letter, Placement::Middle);
}

void PiecePlacer::PlaceFirst(Letters& letter) {
    const GlyphMetrics& m = letter.m_metrics;
    letter.m_x = m_pen + m.entryDx;
    letter.m_y = m_y + m.entryDy;
    m_y = m.exitY + letter.m_y;
    m_pen = PenPastPiece(m.exitX, letter.m_x, letter);
    PlaceMark(letter, Placement::First);
}

ShapingResult PlacePieces(PiecePlacer& placer, WordList& words, size_t firstNew) {
    placer.PlacePieces(words, firstNew);
    return placer.Result();
}

}  // namespace shaper
