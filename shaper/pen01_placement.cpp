#include "shaper/pen01_placement.h"

#include "shaper/pen01_keys.h"
#include "shaper/pen01_marks.h"

namespace shaper {

namespace {

constexpr int kLineBreakKey = 5555;
constexpr int kRehAfterLoneDalKey = 81;
constexpr float kRehAfterLoneDalShift = 5.0f;  // of its box width, rightwards
constexpr float kAllahHehShift = 1.8f;         // of its exit x, leftwards
constexpr double kHalf = 0.5;
constexpr double kPieceGaps = 1.3;

}  // namespace

Pen01Placer::Pen01Placer(const ShapingInput& input) : PiecePlacer(input, kLineBreakKey) {}

// Half a gap left of the pen, less the blank units themselves.
float Pen01Placer::SingleX(const Letters& letter, int32_t blankUnits) const {
    const float penLessBlanks = Pen() - static_cast<float>(blankUnits);
    return static_cast<float>(static_cast<double>(penLessBlanks) - static_cast<double>(Gap()) * kHalf) +
           letter.m_metrics.entryDx;
}

// The first letter's exit less a gap, then 1.3 gaps and the piece advance further.
float Pen01Placer::PenPastPiece(float exitX, float x, const Letters& first) const {
    const float exitLessGap = (exitX - Gap()) + x;
    return static_cast<float>(static_cast<double>(exitLessGap) -
                              (kPieceGaps * static_cast<double>(Gap()) + static_cast<double>(first.m_pieceAdvance)));
}

void Pen01Placer::PlaceMark(Letters& letter, Placement placement) const {
    PlaceMarkPen01(letter, placement, GlyphScale());
}

// The reh after a lone dal moves right, the Allah heh left.
float Pen01Placer::ShiftedX(const Letters& letter, Placement placement, float x) const {
    const GlyphMetrics& m = letter.m_metrics;
    if (placement == Placement::Isolated && letter.m_glyphKey == kRehAfterLoneDalKey)
        return x + m.boxWidth / kRehAfterLoneDalShift;
    if (placement == Placement::Last && letter.m_glyphKey == kAllahHehKey) return x - m.exitX / kAllahHehShift;
    return x;
}

}  // namespace shaper
