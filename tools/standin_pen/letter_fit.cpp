#include "tools/standin_pen/letter_fit.h"

#include <algorithm>
#include <vector>

namespace standin_pen {

namespace {

// The shift along one axis that puts the scaled ink from `lo` to `hi` at
// `want` if it stays within 0..`size`, or as near as it does.
double ShiftWithin(double want, double lo, double hi, double size) {
    const double least = -lo, most = size - hi;
    return least <= most ? std::clamp(want, least, most) : (least + most) / 2;
}

double Mean(const std::vector<double>& values, double otherwise) {
    if (values.empty()) return otherwise;
    double sum = 0;
    for (double v : values) sum += v;
    return sum / double(values.size());
}

}  // namespace

LetterPlacement PlaceLetter(const LetterOutline& outline, double boxWidth, double boxHeight, Form form,
                            std::optional<PointD> right, std::optional<PointD> left) {
    const PointD lo = outline.inkMin, hi = outline.inkMax;
    LetterPlacement placed;
    placed.scale = std::min(boxWidth / std::max(hi.x - lo.x, 1.0), boxHeight / std::max(hi.y - lo.y, 1.0));

    // Across: a final form's body sits at the left, where a stretched join
    // leaves it room on its right; the other joined forms keep theirs at the
    // right, their joins being on their left.
    const double left0 = lo.x * placed.scale, right0 = hi.x * placed.scale;
    const double wantX = form == Form::Final      ? -left0
                         : form == Form::Isolated ? (boxWidth - left0 - right0) / 2
                                                  : boxWidth - right0;
    placed.shiftX = ShiftWithin(wantX, left0, right0, boxWidth);

    // Down: the joins as near the box's as it allows.
    std::vector<double> wantsY;
    if (right && outline.rightJoin) wantsY.push_back(right->y - outline.rightJoin->y * placed.scale);
    if (left && outline.leftJoin) wantsY.push_back(left->y - outline.leftJoin->y * placed.scale);
    const double top = lo.y * placed.scale, bottom = hi.y * placed.scale;
    placed.shiftY = ShiftWithin(Mean(wantsY, (boxHeight - top - bottom) / 2), top, bottom, boxHeight);
    return placed;
}

}  // namespace standin_pen
