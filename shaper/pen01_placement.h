#pragma once
// Pass 4 of a pen-01 run: placing letters, pieces and marks on the canvas.

#include "shaper/piece_placement.h"

namespace shaper {

class Pen01Placer : public PiecePlacer {
public:
    explicit Pen01Placer(const ShapingInput& input);

protected:
    float SingleX(const Letters& letter, int32_t blankUnits) const override;
    float PenPastPiece(float exitX, float x, const Letters& first) const override;
    void PlaceMark(Letters& letter, Placement placement) const override;
    float ShiftedX(const Letters& letter, Placement placement, float x) const override;
};

}  // namespace shaper
