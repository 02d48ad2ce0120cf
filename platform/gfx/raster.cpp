/*
 * Walks the pixels of lines and rectangle outlines in drawing order and hands each to a Plot
 * callback, along with the PenPhase's on/off bit for that pixel. RasterLine sends axis-aligned
 * lines to AxisRun, which visits only the visible span, and walks slanted ones with Bresenham's
 * stepping. Pixels outside the clip are skipped without being plotted, but each still advances the
 * shared phase, so dots stay aligned across clips and across consecutive segments.
 */
#include "platform/gfx/raster.h"

#include <algorithm>
#include <cstdlib>

namespace platform::gfx {

namespace {

// A dotted pen cycles through 2 * kDotRun = 6 steps: steps 0..2 are on and steps 3..5 are off.
constexpr int kDotRun = 3;  // pixels on, then pixels off

// A horizontal or vertical run: only its visible part is walked.
void AxisRun(Point a, Point b, const Rect& clip, PenPhase& phase, const Plot& plot) {
    // RasterLine has already rejected a == b, so `steps` here is at least 1.
    const bool horizontal = a.y == b.y;
    const int64_t from = horizontal ? a.x : a.y, to = horizontal ? b.x : b.y;
    const int64_t fixed = horizontal ? a.y : a.x;
    const int64_t steps = std::abs(to - from);
    const int dir = to > from ? 1 : -1;
    const int64_t lo = horizontal ? clip.left : clip.top, hi = horizontal ? clip.right : clip.bottom;
    const int64_t fixedLo = horizontal ? clip.top : clip.left, fixedHi = horizontal ? clip.bottom : clip.right;
    // The whole run lies in a row or column outside the clip, so only the phase moves.
    if (fixed < fixedLo || fixed >= fixedHi) {
        phase.Advance(steps);
        return;
    }
    // Steps i in [first, last) land inside lo .. hi-1.
    int64_t first, last;
    // For example, going right from 5 to 10 with clip columns 7..8 (lo 7, hi 9): first = 2 and
    // last = 4, so steps 2 and 3 plot x = 7 and 8, and the phase advances by 2 before and by 1
    // after, 5 in all.
    if (dir > 0) {
        first = std::clamp<int64_t>(lo - from, 0, steps);
        last = std::clamp<int64_t>(hi - from, 0, steps);
    } else {
        first = std::clamp<int64_t>(from - (hi - 1), 0, steps);
        last = std::clamp<int64_t>(from - lo + 1, 0, steps);
    }
    last = std::max(first, last);
    phase.Advance(first);
    for (int64_t i = first; i < last; ++i) {
        // Every visited coordinate lies within the clip, so the narrowing casts cannot overflow.
        const auto v = static_cast<int32_t>(from + dir * i);
        const auto f = static_cast<int32_t>(fixed);
        horizontal ? plot(v, f, phase.Next()) : plot(f, v, phase.Next());
    }
    phase.Advance(steps - last);
}

}  // namespace

bool PenPhase::Next() {
    if (style_ == PenStyle::Solid) return true;
    const bool on = step_ < kDotRun;
    step_ = (step_ + 1) % (2 * kDotRun);
    return on;
}

// Advancing by `pixels` has the same effect as that many calls to Next, without walking them.
void PenPhase::Advance(int64_t pixels) { step_ = static_cast<int>((step_ + pixels) % (2 * kDotRun)); }

void RasterLine(Point a, Point b, const Rect& clip, PenPhase& phase, const Plot& plot) {
    if (a == b) return;
    if (a.x == b.x || a.y == b.y) return AxisRun(a, b, clip, phase, plot);
    const int64_t dx = std::abs(int64_t(b.x) - a.x), dy = std::abs(int64_t(b.y) - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    const int64_t steps = std::max(dx, dy);
    // A slanted line that misses the clip entirely only moves the phase.
    if (std::max(a.x, b.x) < clip.left || std::min(a.x, b.x) >= clip.right || std::max(a.y, b.y) < clip.top ||
        std::min(a.y, b.y) >= clip.bottom) {
        phase.Advance(steps);
        return;
    }
    // The error term starts at half of the major extent. Each step always moves along the major
    // axis, and moves along the minor axis whenever the error allows.
    int64_t err = (dx > dy ? dx : -dy) / 2;
    int64_t x = a.x, y = a.y;
    for (int64_t i = 0; i < steps; ++i) {
        // The phase is consumed for every pixel, including clipped ones, before the clip test.
        const bool on = phase.Next();
        if (x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom)
            plot(static_cast<int32_t>(x), static_cast<int32_t>(y), on);
        const int64_t e = err;
        if (e > -dx) err -= dy, x += sx;
        if (e < dy) err += dx, y += sy;
    }
}

void RasterOutline(const Rect& r, const Rect& clip, PenPhase& phase, const Plot& plot) {
    if (r.IsEmpty()) return;
    // Right and bottom are exclusive, so rr and b are the last column and row.
    const int32_t l = r.left, t = r.top, rr = r.right - 1, b = r.bottom - 1;
    // A single-column or single-row rectangle is one line that ends past its last pixel. Drawing
    // four sides would visit those pixels twice.
    if (l == rr) return RasterLine({l, t}, {l, b + 1}, clip, phase, plot);  // one column
    if (t == b) return RasterLine({l, t}, {rr + 1, t}, clip, phase, plot);  // one row
    // Each side leaves out its end pixel, which is the start of the next side, so each corner is
    // plotted once. For a 3×2 rectangle the sides give 2, 1, 2 and 1 pixels: all 6.
    RasterLine({l, t}, {rr, t}, clip, phase, plot);
    RasterLine({rr, t}, {rr, b}, clip, phase, plot);
    RasterLine({rr, b}, {l, b}, clip, phase, plot);
    RasterLine({l, b}, {l, t}, clip, phase, plot);
}

}  // namespace platform::gfx
