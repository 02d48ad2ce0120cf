#pragma once
// The pixel rules of lines and outlines in device pixels, independent of any
// back end: which pixels a line or a rectangle's outline covers, in drawing
// order, and whether a dotted pen is on or off at each.

#include <functional>

#include "platform/base/geometry.h"
#include "platform/gfx/surface.h"

namespace platform::gfx {

// On/off phase of a pen along what it draws; dotted pens run 3 pixels on,
// 3 off, continuing from one segment to the next.
class PenPhase {
public:
    explicit PenPhase(PenStyle style = PenStyle::Solid) : style_(style) {}
    bool Next();  // whether the next pixel is on
    void Advance(int64_t pixels);
    PenStyle Style() const { return style_; }

private:
    PenStyle style_;
    int step_ = 0;
};

using Plot = std::function<void(int32_t x, int32_t y, bool on)>;

// Pixels from `a` towards `b`, leaving `b` out; nothing when a == b. Only
// pixels inside `clip` are plotted; the pen's phase runs on outside it, so
// what is visible does not depend on the clip.
void RasterLine(Point a, Point b, const Rect& clip, PenPhase& phase, const Plot& plot);

// Each pixel of the outline of columns left .. right-1 and rows top ..
// bottom-1 exactly once, clockwise from the top-left corner; nothing for an
// empty rectangle.
void RasterOutline(const Rect& r, const Rect& clip, PenPhase& phase, const Plot& plot);

}  // namespace platform::gfx
