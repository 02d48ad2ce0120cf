#include "shaper/pen01_placement.h"

#include "shaper/glyph_choice.h"
#include "shaper/pen01_keys.h"
#include "shaper/pen01_marks.h"

namespace shaper {

namespace {

constexpr int kLineBreakKey = 5555;
constexpr int kRehAfterLoneDalKey = 81;
constexpr float kParkedAt = 100000;
constexpr float kRehAfterLoneDalShift = 5.0f;  // of its box width, rightwards
constexpr float kAllahHehShift = 1.8f;         // of its exit x, leftwards
constexpr double kHalf = 0.5;
constexpr double kPieceGaps = 1.3;

// Walks one piece: `y` is where the next letter of the piece attaches.
struct PieceWalk {
    Pen01Placer& placer;
    const Letters& first;
    float y;

    void PlaceLineBreak(Letters& letter) {
        placer.baselineY += letter.m_metrics.boxHeight;
        placer.pen = placer.runStart;
        letter.m_deleted = true;
        letter.m_x = kParkedAt;
        letter.m_y = kParkedAt;
    }

    void PlaceSingle(Letters& letter) {
        const GlyphMetrics& m = letter.m_metrics;
        float penLessBlanks = placer.pen - static_cast<float>(letter.m_blanksBefore);
        letter.m_x = static_cast<float>(static_cast<double>(penLessBlanks) - static_cast<double>(placer.gap) * kHalf) +
                     m.entryDx;
        if (letter.m_glyphKey == kRehAfterLoneDalKey) letter.m_x = letter.m_x + m.boxWidth / kRehAfterLoneDalShift;
        letter.m_y = placer.baselineY + m.entryDy;
        placer.pen = (m.exitX - placer.gap) + letter.m_x;
        PlaceMarkPen01(letter, Placement::Isolated, placer.glyphScale);
    }

    void PlaceLast(Letters& letter) {
        const GlyphMetrics& m = letter.m_metrics;
        letter.m_x = (placer.pen - static_cast<float>(first.m_blanksBefore) * placer.gap) - first.m_pieceAdvance;
        if (letter.m_glyphKey == kAllahHehKey) letter.m_x = letter.m_x - m.exitX / kAllahHehShift;
        letter.m_y = placer.baselineY + m.entryDy;
        placer.pen = m.exitX + letter.m_x;
        y = m.exitY + letter.m_y;
        PlaceMarkPen01(letter, Placement::Last, placer.glyphScale);
    }

    void PlaceMiddle(Letters& letter) {
        const GlyphMetrics& m = letter.m_metrics;
        letter.m_x = placer.pen + m.entryDx;
        letter.m_y = y + m.entryDy;
        placer.pen = m.exitX + letter.m_x;
        y = m.exitY + letter.m_y;
        PlaceMarkPen01(letter, Placement::Middle, placer.glyphScale);
    }

    void PlaceFirst(Letters& letter) {
        const GlyphMetrics& m = letter.m_metrics;
        letter.m_x = placer.pen + m.entryDx;
        letter.m_y = y + m.entryDy;
        y = m.exitY + letter.m_y;
        StepPastPiece(m.exitX, letter.m_x);
        PlaceMarkPen01(letter, Placement::First, placer.glyphScale);
    }

    // Moves the pen from the first letter's exit, the letter standing at `x`,
    // past the piece and the gaps that follow it.
    void StepPastPiece(float exitX, float x) {
        float exitLessGap = (exitX - placer.gap) + x;
        placer.pen = static_cast<float>(static_cast<double>(exitLessGap) -
                                        (kPieceGaps * static_cast<double>(placer.gap) +
                                         static_cast<double>(first.m_pieceAdvance)));
    }
};

}  // namespace

void Pen01Placer::PlacePiece(Word& word) {
    const size_t count = word.m_letters.size();
    // Every piece hangs from the baseline, also when its last letter has no glyph.
    PieceWalk walk{*this, *word.m_letters.front(), baselineY};
    for (size_t index = count; index-- > 0;) {
        Letters& letter = *word.m_letters[index];
        letter.m_shapeAltCopy = letter.m_hasShapeAlternates;
        if (letter.m_glyphKey == kNoGlyph) {
            // A keyless letter is not placed. A keyless first letter still
            // moves the pen past the piece, as a first letter with zero
            // metrics standing at the pen would: skipped like the others, it
            // would leave the pen at the piece's end and the next piece
            // would be drawn over this one.
            if (count > 1 && index == 0) walk.StepPastPiece(0.0f, pen);
            continue;
        }
        letter.m_scale = glyphScale;
        letter.m_markScale = glyphScale;
        if (count == 1 && letter.m_glyphKey == kLineBreakKey)
            walk.PlaceLineBreak(letter);
        else if (count == 1)
            walk.PlaceSingle(letter);
        else if (index + 1 == count)
            walk.PlaceLast(letter);
        else if (index > 0)
            walk.PlaceMiddle(letter);
        else
            walk.PlaceFirst(letter);
    }
}

}  // namespace shaper
