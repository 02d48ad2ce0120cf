#include "shaper/pen10_placement.h"

#include "shaper/pen10_marks.h"

namespace shaper {

namespace {
constexpr int kLineBreakKey = 4329;  // enter
}

Pen10Placer::Pen10Placer(const ShapingInput& input) : PiecePlacer(input, kLineBreakKey) {}

// The letter's blank units times the gap left of the pen.
float Pen10Placer::SingleX(const Letters& letter, int32_t blankUnits) const {
    return (Pen() - static_cast<float>(blankUnits) * Gap()) + letter.m_metrics.entryDx;
}

// The first letter's exit less a gap, then the piece advance further.
float Pen10Placer::PenPastPiece(float exitX, float x, const Letters& first) const {
    return ((exitX - Gap()) + x) - first.m_pieceAdvance;
}

void Pen10Placer::PlaceMark(Letters& letter, Placement placement) const {
    PlaceMarkPen10(letter, placement, GlyphScale());
}

}  // namespace shaper
