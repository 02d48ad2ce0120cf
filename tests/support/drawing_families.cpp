/*
 * Builds the glyph metafiles of ordinary drawings and of strokes far finer than their pens. Each
 * builder opens a writer framed 100 units square, selects a pen or brush, sets any clip or
 * transform, draws its shapes, and returns a Glyph holding a description and the bytes Finish
 * yields. The helpers in the unnamed namespace turn endpoints and angles into the point lists the
 * curve records take. Ordinary and TinyCurveStrokes gather the builders into sets, adding some
 * from hostile_clips and hostile_glyphs.
 */
#include "tests/support/drawing_families.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "platform/gfx/emf/writer.h"
#include "tests/support/hostile_clips.h"

namespace drawing_families {

namespace {

namespace emf = platform::gfx::emf;
using Points = std::vector<emf::PointL>;

constexpr int32_t kSide = 100;

emf::Writer Framed() { return hostile_glyphs::FramedWriter(kSide, kSide); }

// Strokes from here on under a geometric pen `width` wide, round (the
// pen's default ends and joins), no fill.
void StartStroking(emf::Writer& w, uint32_t width) {
    // The null brush keeps closed figures from filling, so only the pen inks; the new pen's handle
    // goes straight to SelectObject.
    w.SelectObject(emf::kStockNullBrush);
    w.SelectObject(w.ExtCreatePen(emf::pen::kGeometric, width, {0, 0, 0}));
}

// A stroke of two cubics from `a` to `b`, swinging `swing` units off the
// chord on either side, as a pen draws a letter's stroke.
Points Swinging(emf::PointL a, emf::PointL b, int32_t swing) {
    // (nx, ny) is the chord's unit normal scaled by swing. For a = (0, 0), b = (100, 0) and swing
    // 8, length is 100 and the normal is (0, 8). The points are then (0, 0), (17, 8), (34, 8),
    // (50, 0), (67, -8), (84, -8), (100, 0): an S through the middle.
    const emf::PointL mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const auto nx = int32_t(std::lround(-(b.y - a.y) / length * swing));
    const auto ny = int32_t(std::lround((b.x - a.x) / length * swing));
    auto along = [&](emf::PointL from, emf::PointL to, double t, int32_t side) {
        return emf::PointL{int32_t(std::lround(from.x + (to.x - from.x) * t)) + side * nx,
                           int32_t(std::lround(from.y + (to.y - from.y) * t)) + side * ny};
    };
    // One start point plus three per cubic, as PolyBezier takes them. The two cubics swing to
    // opposite sides of the chord and meet at its middle.
    return {a, along(a, mid, 0.33, 1), along(a, mid, 0.67, 1), mid, along(mid, b, 0.33, -1), along(mid, b, 0.67, -1), b};
}

// A point `radius` units from the frame's middle, `turn` of a turn round.
emf::PointL Round(double radius, double turn) {
    const double a = 2 * std::numbers::pi * turn;
    return {int32_t(std::lround(kSide / 2 + radius * std::cos(a))), int32_t(std::lround(kSide / 2 + radius * std::sin(a)))};
}

}  // namespace

Glyph OpenStrokes() {
    constexpr int kStrokes = 24;
    emf::Writer w = Framed();
    StartStroking(w, 6);
    for (int i = 0; i < kStrokes; ++i) {
        const double turn = double(i) / kStrokes;
        // Ends fall 0.4, 0.5 or 0.6 of a turn past the start (i % 3), and swings run 8 to 12 (i %
        // 5). For example, i = 4 runs from 0.167 to 0.667 of a turn with a swing of 12.
        w.PolyBezier(Swinging(Round(46, turn), Round(46, turn + 0.4 + 0.1 * (i % 3)), 8 + i % 5));
    }
    return {"24 open strokes under a round pen 6 wide", w.Finish()};
}

Glyph RotatedStrokes() {
    constexpr int kStrokes = 10;
    emf::Writer w = Framed();
    StartStroking(w, 3);
    for (int i = 0; i < kStrokes; ++i) {
        // Without the save and restore, LeftMultiply would compose each rotation onto those before
        // it. RestoreDC(-1) returns to the state just saved, so every stroke turns from the
        // unrotated frame.
        w.SaveDC();
        const double a = 2 * std::numbers::pi * (i + 0.5) / kStrokes;
        // With m = 50 the offsets keep the middle fixed: x' = 50c - 50s + (50 - 50c + 50s) = 50,
        // and likewise y' = 50.
        const auto c = float(std::cos(a)), s = float(std::sin(a)), m = float(kSide / 2);
        // A rotation by `a` about the frame's middle.
        w.ModifyWorldTransform({c, s, -s, c, m - c * m + s * m, m - s * m - c * m}, emf::ModifyMode::LeftMultiply);
        w.PolyBezier(Swinging({8, 50 + i % 4}, {92, 46 - i % 3}, 12));
        w.RestoreDC(-1);
    }
    return {"ten strokes under a 3-unit pen, each in a saved state under a rotation", w.Finish()};
}

Glyph SiblingsUnderEllipses(int siblings) {
    constexpr int kEllipses = 10;
    emf::Writer w = Framed();
    w.SelectObject(emf::kStockNullPen);
    w.SelectObject(emf::kStockBlackBrush);
    for (int i = 0; i < kEllipses; ++i) {
        const emf::PointL c = Round(3, i * 0.381966);
        w.BeginPath();
        w.Ellipse({c.x - 46 + i, c.y - 44, c.x + 46 - i, c.y + 44});
        w.EndPath();
        w.Add(emf::SelectClipPath{i ? emf::kRgnAnd : emf::kRgnCopy});
    }
    // The boxes sit on a square grid from 10 to 90. With 12 siblings there are 4 columns at a
    // pitch of 20, and boxes 19 units wide at x = 10, 30, 50 and 70, over 3 rows.
    const int columns = int(std::ceil(std::sqrt(siblings)));
    const int32_t pitch = 80 / columns;
    for (int i = 0; i < siblings; ++i) {
        w.SaveDC();
        const int32_t x = 10 + i % columns * pitch, y = 10 + i / columns * pitch;
        // Inside the saved state the box narrows the ellipse chain; RestoreDC brings the whole
        // chain back for the next sibling.
        w.Add(emf::IntersectClipRect{{x, y, x + pitch - 1, y + pitch - 1}});
        w.Rectangle({0, 0, kSide, kSide});
        w.RestoreDC(-1);
    }
    return {std::to_string(siblings) + " siblings after RestoreDC under a chain of 10 ellipse clips", w.Finish()};
}

Glyph FillWithHoles(int holes) {
    emf::Writer w = Framed();
    w.SelectObject(emf::kStockNullPen);
    w.SelectObject(emf::kStockBlackBrush);
    for (int i = 0; i < holes; ++i) {
        // Holes step by 37 and 53 modulo 85: i = 1 puts one at (42, 58) and i = 2 at (79, 26).
        // Each ExcludeClipRect cuts its 8 by 6 box from the clip the earlier ones left, and the
        // single fill shows them all.
        const int32_t x = 5 + i * 37 % 85, y = 5 + i * 53 % 85;
        w.Add(emf::ExcludeClipRect{{x, y, x + 8, y + 6}});
    }
    w.Rectangle({0, 0, kSide, kSide});
    return {"a fill with " + std::to_string(holes) + " ExcludeClipRect holes", w.Finish()};
}

Glyph EllipseUnderStripes(int stripes) {
    emf::Writer w = Framed();
    w.SelectObject(emf::kStockNullPen);
    w.SelectObject(emf::kStockBlackBrush);
    w.BeginPath();
    w.Ellipse({6, 8, 94, 92});
    w.EndPath();
    w.Add(emf::SelectClipPath{emf::kRgnCopy});
    emf::ExtSelectClipRgn region{emf::kRgnAnd, true, {}};
    // With 12 stripes the pitch is 8. Stripe i covers rows 8i to 8i + 4, half of each pitch, and
    // the last ends at 92.
    const int32_t pitch = kSide / stripes;
    for (int32_t i = 0; i < stripes; ++i) region.rects.push_back({0, i * pitch, kSide, i * pitch + pitch / 2});
    w.Add(std::move(region));
    w.Rectangle({0, 0, kSide, kSide});
    return {"an ellipse clip under " + std::to_string(stripes) + " region stripes", w.Finish()};
}

std::vector<Glyph> Ordinary() {
    return {OpenStrokes(),
            RotatedStrokes(),
            hostile_clips::ClipMovedAmongPlaces(100, 10),
            SiblingsUnderEllipses(12),
            FillWithHoles(20),
            EllipseUnderStripes(12),
            hostile_clips::PiecesInSavedStates(100)};
}

namespace {

// One start point and three points per cubic make 16,384 points. As a Polyline these are the
// 16,383 lines named below.
constexpr int kTinyCurves = 5461;

// The points of kTinyCurves cubics, each 2 units across, bumping along rows
// of the frame a unit apart, back and forth.
Points TinyCurvePoints() {
    Points points{{0, 0}};
    emf::PointL at{0, 0};
    int direction = 1;
    for (int i = 0; i < kTinyCurves; ++i) {
        const bool turn = (direction > 0 && at.x >= kSide) || (direction < 0 && at.x <= 0);
        if (turn) {
            // Down a row, then back the other way.
            points.insert(points.end(), {{at.x + direction, at.y}, {at.x + direction, at.y + 1}, {at.x, at.y + 1}});
            at.y += 1, direction = -direction;
        } else {
            // Each forward cubic bumps 2 units off its row and lands 2 units along it, so every
            // curve is far smaller than the 12-unit pen that strokes it.
            points.insert(points.end(),
                          {{at.x, at.y + 2}, {at.x + 2 * direction, at.y + 2}, {at.x + 2 * direction, at.y}});
            at.x += 2 * direction;
        }
    }
    return points;
}

}  // namespace

Glyph TinyCurvesUnderAWidePen() {
    emf::Writer w = Framed();
    StartStroking(w, 12);
    w.PolyBezier(TinyCurvePoints());
    return {"one PolyBezier of 5,461 cubics 2 units across, pen 12", w.Finish()};
}

Glyph TinyLinesUnderAWidePen() {
    emf::Writer w = Framed();
    StartStroking(w, 12);
    w.Polyline(TinyCurvePoints());
    return {"the same points as 16,383 lines, pen 12", w.Finish()};
}

Glyph OutlineOfManyCubics() { return hostile_glyphs::OutlineUnderAPen(5'200, 5); }

std::vector<Glyph> TinyCurveStrokes() {
    return {TinyCurvesUnderAWidePen(), TinyLinesUnderAWidePen(), OutlineOfManyCubics()};
}

}  // namespace drawing_families
