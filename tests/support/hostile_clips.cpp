/*
 * Builds metafile glyphs whose clipping costs a renderer much: clip paths of many thin or
 * far-reaching figures, regions combined by each mode, deep or sibling saved states, meta regions,
 * and clips moved before fills. Each builder opens a writer on a square frame from Setup, sets the
 * clip, fills through it, and returns a Glyph of a name and the Finish bytes. The DrawnAs builders
 * also return a second metafile that draws the expected pixels with plain filled shapes, plus the
 * frame's side. Many paths are drawn in fine units, a hundredth of a frame unit, under a world
 * transform scaling by 1/kFine that is reset before fills given in frame units.
 */
#include "tests/support/hostile_clips.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "platform/gfx/emf/writer.h"
#include "tests/support/bitmap_fixtures.h"

namespace hostile_clips {

namespace {

namespace emf = platform::gfx::emf;

constexpr int32_t kSide = 100;
constexpr int32_t kFine = 100;  // logical units per frame unit: bars a unit apart still have room

// A frame `side` units square, a device pixel a unit: drawn on `side`
// pixels, a unit is a pixel.
emf::WriterSetup Setup(int32_t side = kSide) {
    emf::WriterSetup setup;
    setup.device = {1000, 1000};
    setup.millimeters = {10, 10};
    setup.frame = emf::RectL{0, 0, side, side};
    return setup;
}

void FillFrame(emf::Writer& w, int32_t side = kSide, uint32_t brush = emf::kStockBlackBrush) {
    // The null pen keeps any outline out of the fill, so only the clip decides what is inked.
    w.SelectObject(emf::kStockNullPen);
    w.SelectObject(brush);
    w.Polygon({{0, 0}, {side, 0}, {side, side}, {0, side}});
}

// Thin bars across the frame, or down it, as one clip path combined by `mode`.
void ClipToBars(emf::Writer& w, int bars, bool across, uint32_t mode) {
    w.BeginPath();
    for (int i = 0; i < bars; ++i) {
        // Each bar takes half of its share of the 10,000 fine units. With 100 bars they start
        // every 100 fine units, one frame unit apart, and are 50 wide.
        const int32_t at = i * kSide * kFine / bars, width = kSide * kFine / bars / 2;  // half of its share
        const emf::RectL bar = across ? emf::RectL{0, at, kSide * kFine, at + width} : emf::RectL{at, 0, at + width, kSide * kFine};
        w.Rectangle(bar);
    }
    w.EndPath();
    w.Add(emf::SelectClipPath{mode});
}

}  // namespace

Glyph CrossedBarPaths(int bars) {
    emf::Writer w(Setup());
    // The first crossed clip is built inside a saved state and discarded unfilled, so a renderer
    // builds the costly clip twice while the fill sees only the second.
    w.SaveDC();
    w.SetWorldTransform({1.0f / kFine, 0, 0, 1.0f / kFine, 0, 0});
    ClipToBars(w, bars, true, emf::kRgnCopy);
    ClipToBars(w, bars, false, emf::kRgnAnd);
    w.RestoreDC(-1);  // the clip too: the next one is saved again
    w.SetWorldTransform({1.0f / kFine, 0, 0, 1.0f / kFine, 0, 0});
    ClipToBars(w, bars, true, emf::kRgnCopy);
    ClipToBars(w, bars, false, emf::kRgnAnd);
    // Back to frame units, so FillFrame's polygon covers the frame again.
    w.ModifyWorldTransform({}, emf::ModifyMode::Identity);
    FillFrame(w);
    return {std::to_string(bars) + " bars across and down, crossed", w.Finish()};
}

Glyph RegionOfRects(int rects) {
    emf::Writer w(Setup());
    emf::ExtSelectClipRgn region{emf::kRgnCopy, true, {}};
    // Unit squares in rows of 100: with 100 rectangles, one row of squares runs from x = 0 to 100,
    // one unit high.
    for (int i = 0; i < rects; ++i) region.rects.push_back({i % kSide, i / kSide, i % kSide + 1, i / kSide + 1});
    w.Add(region);
    // Xor with the same squares one column right: the 99 shared squares cancel, leaving x from 0
    // to 1 and from 100 to 101.
    region.mode = emf::kRgnXor;
    for (auto& r : region.rects) r.left += 1, r.right += 1;  // a column over: the left and right columns
    w.Add(std::move(region));
    FillFrame(w);
    return {"a region of " + std::to_string(rects) + " rectangles", w.Finish()};
}

Glyph DeepSavedClips(int depth) {
    emf::Writer w(Setup());
    for (int i = 0; i < depth; ++i) {
        w.SaveDC();
        // States nest without a restore, so each box intersects those before it. For i below 50
        // the clip is the box from 0 to 100 - i; past 50 the boxes grow again but cannot widen the
        // clip.
        const int32_t in = i % (kSide / 2);
        w.Add(emf::IntersectClipRect{{0, 0, kSide - in, kSide - in}});
        FillFrame(w);
    }
    return {std::to_string(depth) + " saved states, each clipped", w.Finish()};
}

std::vector<Glyph> WithinLimits() { return {CrossedBarPaths(100), RegionOfRects(100), DeepSavedClips(16)}; }

// ---- costly clip paths --------------------------------------------------------

Glyph FarReachingClip(int32_t reach) {
    constexpr int kTriangles = 20;
    constexpr int32_t kApart = 5, kHalfBase = 2, kDrift = 5;  // the slant: 1 unit across for every 5 down
    std::vector<std::vector<emf::PointL>> triangles;
    for (int i = 0; i < kTriangles; ++i) {
        // Through (x, 0) and (x + 20, 100), from `reach` above the frame to `reach` below it.
        const int32_t x = -10 + i * kApart, far = reach / kDrift;
        // far = reach / 5 keeps each triangle's middle line through (x, 0) and (x + 20, 100). With
        // reach 1,000,000, far is 200,000, the apex sits at (x - 200,000, -1,000,000), and the
        // 4-wide base is centred on (x + 200,020, 1,000,100). Where a triangle crosses the frame
        // it is about 2 units wide, and the 20 triangles lie 5 apart from x = -10 to 85.
        triangles.push_back({{x - far, -reach},
                             {x + kSide / kDrift + far + kHalfBase, kSide + reach},
                             {x + kSide / kDrift + far - kHalfBase, kSide + reach}});
    }
    emf::Writer w(Setup());
    w.BeginPath();
    w.PolyPolygon(triangles);
    w.EndPath();
    w.Add(emf::SelectClipPath{emf::kRgnCopy});
    FillFrame(w);
    return {"20 thin triangles reaching " + std::to_string(reach) + " past the frame, the clip", w.Finish()};
}

namespace {

constexpr emf::RectL kMiddleBox{10, 10, 90, 90};

const char* ModeName(uint32_t mode) {
    switch (mode) {
    case emf::kRgnAnd: return "and";
    case emf::kRgnOr: return "or";
    case emf::kRgnXor: return "xor";
    case emf::kRgnDiff: return "diff";
    // Any mode not named, kRgnCopy among them, is called copy.
    default: return "copy";
    }
}

// Clips to the middle box, then combines the figure that `figure` adds to a
// path, in units a hundredth of the frame's, by `mode`, and fills the frame.
template <typename Figure>
std::vector<uint8_t> CombinedWithTheBox(uint32_t mode, Figure figure) {
    emf::Writer w(Setup());
    // The box is intersected first, in frame units. The fine-unit figure is then combined with it
    // by mode, and the transform returns to identity for the fill.
    w.Add(emf::IntersectClipRect{kMiddleBox});
    w.SetWorldTransform({1.0f / kFine, 0, 0, 1.0f / kFine, 0, 0});
    w.BeginPath();
    figure(w);
    w.EndPath();
    w.Add(emf::SelectClipPath{mode});
    w.ModifyWorldTransform({}, emf::ModifyMode::Identity);
    FillFrame(w);
    return w.Finish();
}

// A point of the frame in fine units, at `radius` frame units from its
// middle, `turn` whole turns round.
emf::PointL AroundTheMiddle(double radius, double turn) {
    // Radius 45 at turn 0 gives (9,500, 5,000).
    const double a = 2 * std::numbers::pi * turn;
    return {int32_t(std::lround(kFine * (kSide / 2 + radius * std::cos(a)))),
            int32_t(std::lround(kFine * (kSide / 2 + radius * std::sin(a))))};
}

}  // namespace

Glyph CombinedStar(int points, uint32_t mode) {
    // Vertex i goes to position i * step mod points. With 5 points, step is 2 and the order 0, 2,
    // 4, 1, 3 draws a pentagram. With 501 points, step is 250, which shares no factor with 501, so
    // every position is used once.
    const int step = (points - 1) / 2;  // each vertex joined to the one nearly opposite
    std::vector<emf::PointL> star;
    for (int i = 0; i < points; ++i) star.push_back(AroundTheMiddle(45, double(int64_t(i) * step % points) / points));
    auto bytes = CombinedWithTheBox(mode, [&](emf::Writer& w) { w.Polygon(star); });
    return {"a star of " + std::to_string(points) + " points, " + ModeName(mode) + " with a box", std::move(bytes)};
}

Glyph CrossingCurves(int curves, uint32_t seed) {
    uint32_t state = seed;
    auto inFrame = [&state] {
        auto next = [&state] { return state = state * 1664525u + 1013904223u; };
        const auto x = int32_t((next() >> 8) % (kSide * kFine + 1));
        return emf::PointL{x, int32_t((next() >> 8) % (kSide * kFine + 1))};
    };
    std::vector<emf::PointL> controls;
    // Controls are drawn first and the start point last, inside the figure callback, so one seed
    // fixes the whole path. Coordinates run from 0 to 10,000 fine units, the whole frame.
    for (int i = 0; i < 3 * curves; ++i) controls.push_back(inFrame());
    auto bytes = CombinedWithTheBox(emf::kRgnXor, [&](emf::Writer& w) {
        w.MoveTo(inFrame());
        w.PolyBezierTo(controls);
        w.CloseFigure();
    });
    return {std::to_string(curves) + " curves at random, xor with a box", std::move(bytes)};
}

Glyph XorEllipseSteps(int steps, bool bitmap) {
    constexpr double kGoldenTurn = 0.381966;  // of a turn: successive ellipses fall apart, neighbours overlap
    constexpr int32_t kHalfWidth = 7 * kFine, kHalfHeight = 5 * kFine;
    emf::Writer w(Setup());
    if (bitmap) {
        using namespace bitmap_fixtures;
        // A stretched 2 by 2 bitmap is added before any clip, so the clip steps follow an image
        // record.
        w.Add(Stretched(MakeDib({2, 2, {kBlack, kRed, kRed, kBlack}}, {}), 0, 0, 2, 2, emf::rop::kSrcCopy));
    }
    for (int i = 0; i < steps; ++i) {
        w.SetWorldTransform({1.0f / kFine, 0, 0, 1.0f / kFine, 0, 0});
        // Square-root radii spread the centres evenly by area over a disc of radius 40. The
        // transform is set again each step because the step before left it at identity.
        const emf::PointL c = AroundTheMiddle(40 * std::sqrt((i + 0.5) / steps), i * kGoldenTurn);
        w.BeginPath();
        w.Ellipse({c.x - kHalfWidth, c.y - kHalfHeight, c.x + kHalfWidth, c.y + kHalfHeight});
        w.EndPath();
        // The first ellipse replaces the clip; each later one toggles its area in or out, and
        // every step fills through the result.
        w.Add(emf::SelectClipPath{i == 0 ? emf::kRgnCopy : emf::kRgnXor});
        w.ModifyWorldTransform({}, emf::ModifyMode::Identity);
        FillFrame(w);
    }
    const std::string name = std::to_string(steps) + " ellipse clip steps, xor";
    return {bitmap ? name + ", with a bitmap" : name, w.Finish()};
}

std::vector<Glyph> Costly() {
    return {FarReachingClip(1'000'000),          FarReachingClip(3'000'000),
            CombinedStar(501, emf::kRgnXor),     CombinedStar(501, emf::kRgnOr),
            CombinedStar(501, emf::kRgnDiff),    CombinedStar(1001, emf::kRgnXor),
            CrossingCurves(335),                 XorEllipseSteps(140),
            XorEllipseSteps(40),                 XorEllipseSteps(40, true)};
}

// ---- clip files whose cost once escaped ----------------------------------

namespace {

// Fills black without a pen from here on, in fine units when `fine`.
void StartFilling(emf::Writer& w, bool fine = true) {
    w.SelectObject(emf::kStockNullPen);
    w.SelectObject(emf::kStockBlackBrush);
    if (fine) w.SetWorldTransform({1.0f / kFine, 0, 0, 1.0f / kFine, 0, 0});
}

// The frame filled with a rectangle, in fine units when `fine`: one record a fill.
void FillFrameBox(emf::Writer& w, bool fine = true) {
    // One Rectangle record per fill, unlike FillFrame, which selects its pen and brush and draws a
    // polygon on each call.
    const int32_t side = fine ? kSide * kFine : kSide;
    w.Rectangle({0, 0, side, side});
}

// `points` points zigzagging across the frame from edge to edge, in fine
// units: down it, each edge across the frame, when `down`.
std::vector<emf::PointL> FineZigzag(int points, bool down) {
    std::vector<emf::PointL> zigzag;
    const int32_t span = kSide * kFine;
    for (int i = 0; i < points; ++i) {
        // Points alternate between the two edges while advancing evenly: 126 points advance 80
        // fine units each, giving 125 edges that cross the whole frame. max keeps a single point
        // from dividing by zero.
        const auto along = int32_t(int64_t(i) * span / std::max(points - 1, 1));
        const int32_t across = i % 2 ? span : 0;
        zigzag.push_back(down ? emf::PointL{across, along} : emf::PointL{along, across});
    }
    return zigzag;
}

// Combines the figures `figures` adds to a path by `mode`.
template <typename Figures>
void CombinePath(emf::Writer& w, uint32_t mode, Figures figures) {
    w.BeginPath();
    figures(w);
    w.EndPath();
    w.Add(emf::SelectClipPath{mode});
}

std::vector<emf::PointL> FineStar(int points, double radius) {
    const int step = (points - 1) / 2;
    std::vector<emf::PointL> star;
    for (int i = 0; i < points; ++i) star.push_back(AroundTheMiddle(radius, double(int64_t(i) * step % points) / points));
    return star;
}

// An ellipse of `points` points round a centre, in fine units.
std::vector<emf::PointL> FineEllipse(emf::PointL centre, int32_t rx, int32_t ry, int points) {
    std::vector<emf::PointL> ellipse;
    for (int i = 0; i < points; ++i) {
        const double a = 2 * std::numbers::pi * i / points;
        ellipse.push_back({centre.x + int32_t(std::lround(rx * std::cos(a))), centre.y + int32_t(std::lround(ry * std::sin(a)))});
    }
    return ellipse;
}

}  // namespace

Glyph CrossingZigzags(int points, uint32_t mode, int steps) {
    emf::Writer w(Setup());
    StartFilling(w);
    for (int i = 0; i < steps; ++i) {
        // Both zigzags are combined by mode on every step; the first replaces the clip only at
        // step 0. Under xor, step 0 leaves Z1 xor Z2, and step 1 xors both again and leaves
        // nothing, so the fills alternate between that area and none. Under or, every step leaves
        // Z1 or Z2.
        CombinePath(w, i == 0 ? emf::kRgnCopy : mode, [&](emf::Writer& p) { p.Polygon(FineZigzag(points, false)); });
        CombinePath(w, mode, [&](emf::Writer& p) { p.Polygon(FineZigzag(points, true)); });
        FillFrameBox(w);
    }
    return {std::to_string(steps) + " x two zigzags of " + std::to_string(points) + " points, " + ModeName(mode),
            w.Finish()};
}

Glyph MovedStar(int points, int moves, int32_t by, bool thereAndBack) {
    emf::Writer w(Setup());
    StartFilling(w);
    CombinePath(w, emf::kRgnCopy, [&](emf::Writer& p) { p.Polygon(FineStar(points, 45)); });
    for (int i = 0; i < moves; ++i) {
        // With thereAndBack the moves alternate between +by and -by, so the clip is back in place
        // after every second move. Otherwise the moves add up: 2,000 moves of 1 carry it 2,000
        // units.
        w.Add(emf::OffsetClipRgn{{thereAndBack && i % 2 ? -by : by, 0}});
        FillFrameBox(w);
    }
    return {"a star of " + std::to_string(points) + " points moved " + std::to_string(moves) + " times by " +
                std::to_string(by),
            w.Finish()};
}

Glyph MovedStars(int stars, int points, int moves) {
    emf::Writer w(Setup());
    StartFilling(w);
    for (int i = 0; i < stars; ++i)
        CombinePath(w, i ? emf::kRgnAnd : emf::kRgnCopy, [&](emf::Writer& p) { p.Polygon(FineStar(points, 45 - i)); });
    for (int i = 0; i < moves; ++i) {
        w.Add(emf::OffsetClipRgn{{1, 0}});
        FillFrameBox(w);
    }
    return {std::to_string(stars) + " stars of " + std::to_string(points) + " points intersected and moved " +
                std::to_string(moves) + " times by 1",
            w.Finish()};
}

Glyph IntersectedEllipses(int steps) {
    emf::Writer w(Setup());
    StartFilling(w);
    for (int i = 0; i < steps; ++i) {
        // No path replaces the clip first: even the first ellipse is intersected with the clip the
        // writer starts with. Centres lie within 3 units of the middle, and the radii shrink by up
        // to 6 and 4 frame units, cycling with i % 7 and i % 5.
        const emf::PointL c = AroundTheMiddle(3, i * 0.381966);
        const int32_t rx = 40 * kFine - i % 7 * kFine, ry = 38 * kFine - i % 5 * kFine;
        CombinePath(w, emf::kRgnAnd, [&](emf::Writer& p) { p.Ellipse({c.x - rx, c.y - ry, c.x + rx, c.y + ry}); });
        FillFrameBox(w);
    }
    return {std::to_string(steps) + " ellipses intersected, each before a fill", w.Finish()};
}

Glyph MetaBoxes(int steps) {
    emf::Writer w(Setup());
    StartFilling(w, false);
    for (int i = 0; i < steps; ++i) {
        // Box i spans (i % 20, i % 17) to (100 - i % 13, 100 - i % 11) in frame units. Under GDI's
        // rules, SetMetaRgn folds the clip into the meta region and clears the clip, so the meta
        // region is the intersection of every box so far.
        w.Add(emf::ExtSelectClipRgn{emf::kRgnCopy, true, {{i % 20, i % 17, kSide - i % 13, kSide - i % 11}}});
        w.Add(emf::SetMetaRgn{});
        FillFrameBox(w, false);
    }
    return {std::to_string(steps) + " boxes selected and made the meta region", w.Finish()};
}

Glyph SkewedBoxes(int steps) {
    emf::Writer w(Setup());
    StartFilling(w, false);
    // An eM12 of 0.01 shears: each unit across adds 0.01 to a point's y, so the boxes intersected
    // below are no longer upright rectangles on the device.
    w.SetWorldTransform({1, 0.01f, 0, 1, 0, 0});
    for (int i = 0; i < steps; ++i) {
        w.Add(emf::IntersectClipRect{{i % 30, i % 29, kSide - i % 31, kSide - i % 27}});
        FillFrameBox(w, false);
    }
    return {std::to_string(steps) + " boxes intersected under a skew", w.Finish()};
}

Glyph XorEllipsePairs(int steps) {
    constexpr int kPoints = 9;
    emf::Writer w(Setup());
    StartFilling(w);
    for (int i = 0; i < steps; ++i) {
        // Two 9-point ellipses, centred 20 and 25 units from the middle on different turns, share
        // one path, so each step xors both into the clip.
        const emf::PointL a = AroundTheMiddle(20, i * 0.381966), b = AroundTheMiddle(25, i * 0.618034);
        CombinePath(w, i == 0 ? emf::kRgnCopy : emf::kRgnXor, [&](emf::Writer& p) {
            p.Polygon(FineEllipse(a, 20 * kFine, 12 * kFine, kPoints));
            p.Polygon(FineEllipse(b, 14 * kFine, 22 * kFine, kPoints));
        });
        FillFrameBox(w);
    }
    return {std::to_string(steps) + " xor steps of two ellipse paths", w.Finish()};
}

Glyph BitmapUnderAClip(int32_t width, int32_t height) {
    using namespace bitmap_fixtures;
    Rgb image{width, height, std::vector<uint32_t>(size_t(width) * size_t(height))};
    // Colours alternate every 7 pixels along the pixel buffer and flip every 7 rows. The bitmap is
    // stretched over the whole frame in fine units, under a 101-point star.
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = (i / 7 + i / size_t(width) / 7) % 2 ? kRed : kBlue;
    emf::Writer w(Setup());
    StartFilling(w);
    CombinePath(w, emf::kRgnCopy, [&](emf::Writer& p) { p.Polygon(FineStar(101, 45)); });
    w.Add(Stretched(MakeDib(image, {}), 0, 0, kSide * kFine, kSide * kFine, emf::rop::kSrcCopy));
    return {"a " + std::to_string(width) + " x " + std::to_string(height) + " bitmap under a star clip", w.Finish()};
}

std::vector<Glyph> Escaped() {
    return {CrossingZigzags(126, emf::kRgnXor, 1),
            CrossingZigzags(126, emf::kRgnOr, 1),
            CrossingZigzags(126, emf::kRgnXor, 64),
            MovedStar(501, 20, 2'000'000'000, true),
            IntersectedEllipses(817),
            MetaBoxes(680),
            SkewedBoxes(2'040),
            XorEllipsePairs(160),
            CrossingZigzags(8'000, emf::kRgnXor, 1),
            BitmapUnderAClip(2'048, 2'040),
            MovedStar(8'001, 2'000, 1),
            MovedStars(9, 1'801, 2'000)};
}

// ---- clip files that set a costly area at every fill ------------------------

namespace {

constexpr int kMetaCurves = 5'457;
constexpr int kMetaLines = 16'000;
constexpr double kFarOut = 30'000;  // frame units

// The meta region's figure, in fine units, as a path.
void MetaFigure(emf::Writer& w, MetaArea meta) {
    if (meta == MetaArea::Lines) {
        // 16,000 straight edges round an ellipse with radii of 45 and 40 frame units.
        w.Polygon(FineEllipse({kSide * kFine / 2, kSide * kFine / 2}, 45 * kFine, 40 * kFine, kMetaLines));
        return;
    }
    const double out = meta == MetaArea::FarCurves ? kFarOut : 0;
    auto at = [&](double turn, double radius) {
        const double a = 2 * std::numbers::pi * turn;
        return emf::PointL{int32_t(std::lround(kFine * (kSide / 2 + radius * std::cos(a)))),
                           int32_t(std::lround(kFine * (kSide / 2 + radius * std::sin(a))))};
    };
    std::vector<emf::PointL> controls;
    for (int i = 0; i < kMetaCurves; ++i) {
        // Each of the 5,457 cubics spans 1/5,457 of a turn on a circle of radius 45. For FarCurves
        // its two controls sit 30,000 frame units farther out, 3,004,500 fine units from the
        // middle, so the path reaches far past the frame.
        const double turn = double(i) / kMetaCurves, step = 1.0 / kMetaCurves;
        controls.push_back(at(turn + step / 3, 45 + out));
        controls.push_back(at(turn + 2 * step / 3, 45 + out));
        controls.push_back(at(turn + step, 45));
    }
    w.MoveTo(at(0, 45));
    w.PolyBezierTo(controls);
    w.CloseFigure();
}

const char* MetaName(MetaArea meta) {
    switch (meta) {
    case MetaArea::FarCurves: return "5,457 far-reaching cubics";
    case MetaArea::Curves: return "5,457 cubics";
    case MetaArea::Lines: return "a 16,000-point polygon";
    }
    // Reached only by a value outside the three enumerators.
    return "";
}

constexpr emf::RectL kFineBox{20 * kFine, 20 * kFine, 80 * kFine, 80 * kFine};

}  // namespace

Glyph BoxUnderMeta(MetaArea meta, int fills, bool moved) {
    emf::Writer w(Setup());
    StartFilling(w);
    CombinePath(w, emf::kRgnCopy, [&](emf::Writer& p) { MetaFigure(p, meta); });
    w.Add(emf::SetMetaRgn{});
    // Moved: the box is intersected once, and the clip is then offset by 1 and -1 in turn, so it
    // swings between two places. Set anew: each fill first issues a copy ExtSelectClipRgn with no
    // rectangles, then intersects the box again.
    if (moved) w.Add(emf::IntersectClipRect{kFineBox});
    for (int i = 0; i < fills; ++i) {
        if (moved) {
            w.Add(emf::OffsetClipRgn{{i % 2 ? -1 : 1, 0}});
        } else {
            w.Add(emf::ExtSelectClipRgn{emf::kRgnCopy, false, {}});
            w.Add(emf::IntersectClipRect{kFineBox});
        }
        FillFrameBox(w);
    }
    return {std::string("a box ") + (moved ? "moved" : "set anew") + " before each of " + std::to_string(fills) +
                " fills under a meta region of " + MetaName(meta),
            w.Finish()};
}

Glyph SmallFillsUnderAMask(int fills) {
    emf::Writer w(Setup());
    StartFilling(w);
    // Under winding fill the star's overlapping middle counts as inside, so the box is xor'd with
    // the star's whole area. The fills are 3 units square, spread evenly by area over a disc of
    // radius 40.
    w.SetPolyFillMode(emf::kFillWinding);
    CombinePath(w, emf::kRgnCopy, [&](emf::Writer& p) { p.Rectangle(kFineBox); });
    CombinePath(w, emf::kRgnXor, [&](emf::Writer& p) { p.Polygon(FineStar(23, 45)); });
    for (int i = 0; i < fills; ++i) {
        const emf::PointL c = AroundTheMiddle(40 * std::sqrt((i + 0.5) / fills), i * 0.381966);
        w.Rectangle({c.x - 150, c.y - 150, c.x + 150, c.y + 150});
    }
    return {std::to_string(fills) + " fills of 3 x 3 units under a winding star xor'd", w.Finish()};
}

Glyph SiblingsUnderAChain(int areas, int points, bool far, int siblings) {
    emf::Writer w(Setup());
    StartFilling(w);
    for (int i = 0; i < areas; ++i)
        CombinePath(w, i ? emf::kRgnAnd : emf::kRgnCopy, [&](emf::Writer& p) {
            // With far, two cubics run from (c.x - 45, c.y) to (c.x + 45, c.y) and back, their
            // controls 30,000 frame units above and below. Otherwise each area is an ellipse
            // polygon whose x radius shrinks by 10 fine units per area.
            if (far) {
                const double out = kFarOut * kFine;
                const emf::PointL c = AroundTheMiddle(1, i * 0.381966);
                p.MoveTo({c.x - 45 * kFine, c.y});
                p.PolyBezierTo({{c.x - 45 * kFine, int32_t(c.y - out)}, {c.x + 45 * kFine, int32_t(c.y - out)}, {c.x + 45 * kFine, c.y},
                                {c.x + 45 * kFine, int32_t(c.y + out)}, {c.x - 45 * kFine, int32_t(c.y + out)}, {c.x - 45 * kFine, c.y}});
                p.CloseFigure();
            } else {
                p.Polygon(FineEllipse(AroundTheMiddle(1, i * 0.381966), 46 * kFine - i * 10, 44 * kFine, points));
            }
        });
    for (int i = 0; i < siblings; ++i) {
        w.SaveDC();
        // Each sibling's box, 16 frame units square, is centred within 30 units of the middle.
        // RestoreDC brings back the whole chain, so every sibling clips against it anew.
        const emf::PointL c = AroundTheMiddle(30 * std::sqrt((i + 0.5) / siblings), i * 0.381966);
        w.Add(emf::IntersectClipRect{{c.x - 800, c.y - 800, c.x + 800, c.y + 800}});
        FillFrameBox(w);
        w.RestoreDC(-1);
    }
    return {std::to_string(siblings) + " siblings under a chain of " + std::to_string(areas) + " areas of " +
                (far ? std::string("far-reaching curves") : std::to_string(points) + " points"),
            w.Finish()};
}

std::vector<Glyph> SetAgain() {
    std::vector<Glyph> glyphs;
    for (const MetaArea meta : {MetaArea::FarCurves, MetaArea::Curves, MetaArea::Lines}) {
        glyphs.push_back(BoxUnderMeta(meta, 2'040, true));
        glyphs.push_back(BoxUnderMeta(meta, 1'360, false));
    }
    glyphs.push_back(SmallFillsUnderAMask(20));
    glyphs.push_back(SmallFillsUnderAMask(50));
    glyphs.push_back(SiblingsUnderAChain(16, 1'000, false, 200));
    glyphs.push_back(SiblingsUnderAChain(16, 0, true, 200));
    return glyphs;
}

Glyph PiecesInSavedStates(int pieces) {
    emf::Writer w(Setup());
    StartFilling(w);
    CombinePath(w, emf::kRgnCopy, [&](emf::Writer& p) { p.Ellipse({5 * kFine, 5 * kFine, 95 * kFine, 95 * kFine}); });
    // 100 pieces give 10 columns of 1,000 fine units, each box inset 125 on every side. 40 pieces
    // give 7 columns of 1,428, inset 178.
    const int columns = int(std::ceil(std::sqrt(pieces)));
    const int32_t pitch = kSide * kFine / columns;
    for (int i = 0; i < pieces; ++i) {
        w.SaveDC();
        const int32_t x = i % columns * pitch, y = i / columns * pitch;
        w.Add(emf::IntersectClipRect{{x + pitch / 8, y + pitch / 8, x + pitch - pitch / 8, y + pitch - pitch / 8}});
        FillFrameBox(w);
        w.RestoreDC(-1);
    }
    return {std::to_string(pieces) + " pieces each under its own box in a saved state, under an ellipse", w.Finish()};
}

Glyph ClipMovedAmongPlaces(int fills, int places) {
    emf::Writer w(Setup());
    StartFilling(w);
    CombinePath(w, emf::kRgnCopy,
                [&](emf::Writer& p) { p.Polygon(FineEllipse({kSide * kFine / 2, kSide * kFine / 2}, 2'000, 2'000, 21)); });
    int32_t at = 0;
    for (int i = 0; i < fills; ++i) {
        // With 10 places, i * 7 % 10 visits 0, 7, 4, 1, 8, 5, 2, 9, 6, 3, so the clip jumps among
        // x offsets from -1,500 to 1,200 fine units, and half as far down. at keeps the offset so
        // far, since each OffsetClipRgn moves from where the clip already is.
        const int32_t to = (i * 7 % places - places / 2) * 300;
        w.Add(emf::OffsetClipRgn{{to - at, (to - at) / 2}});
        at = to;
        // A piece where the clip now is.
        const int32_t x = kSide * kFine / 2 + to, y = kSide * kFine / 2 + to / 2;
        w.Rectangle({x - 1'500, y - 1'500, x + 1'500, y + 1'500});
    }
    return {"a round clip moved among " + std::to_string(places) + " places before each of " + std::to_string(fills) +
                " fills",
            w.Finish()};
}

Glyph OneClipManyFills(int fills) {
    emf::Writer w(Setup());
    StartFilling(w);
    CombinePath(w, emf::kRgnCopy, [&](emf::Writer& p) { p.Ellipse({5 * kFine, 15 * kFine, 95 * kFine, 85 * kFine}); });
    for (int i = 0; i < fills; ++i) {
        // Fills 10 units square step over the frame by 37 and 53 modulo 90, all under the one clip
        // set above.
        const int32_t x = i * 37 % 90 * kFine, y = i * 53 % 90 * kFine;
        w.Rectangle({x, y, x + 10 * kFine, y + 10 * kFine});
    }
    return {"one ellipse clip over " + std::to_string(fills) + " fills", w.Finish()};
}

std::vector<Glyph> PlausibleConverterOutput() {
    return {PiecesInSavedStates(40), PiecesInSavedStates(100), ClipMovedAmongPlaces(100, 10), OneClipManyFills(2'000)};
}

// ---- ordinary files that clip much -----------------------------------------

namespace {

using Figure = std::vector<emf::PointL>;

Figure Outline(const emf::RectL& r) { return {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}}; }

// The frame of a rectangle `size` units wide at its sides and high at its
// top and bottom, as two figures filled alternately.
void AddFrameOf(std::vector<Figure>& figures, const emf::RectL& r, emf::SizeL size) {
    figures.push_back(Outline(r));
    figures.push_back(Outline({r.left + size.cx, r.top + size.cy, r.right - size.cx, r.bottom - size.cy}));
}

// The figures filled black without a pen on a frame `side` units square.
std::vector<uint8_t> FilledShapes(int32_t side, const std::vector<Figure>& figures) {
    emf::Writer w(Setup(side));
    w.SelectObject(emf::kStockNullPen);
    w.SelectObject(emf::kStockBlackBrush);
    w.PolyPolygon(figures);
    return w.Finish();
}

// Rectangles `size` on a grid of `pitch`, `columns` to a row, `inset` from
// their cells' corners.
std::vector<emf::RectL> Grid(int count, int columns, emf::SizeL pitch, emf::SizeL inset, emf::SizeL size) {
    std::vector<emf::RectL> rects;
    for (int i = 0; i < count; ++i) {
        const int32_t x = i % columns * pitch.cx + inset.cx, y = i / columns * pitch.cy + inset.cy;
        rects.push_back({x, y, x + size.cx, y + size.cy});
    }
    return rects;
}

// The side of a square frame holding `rows` rows `pitch` high, at least 100.
int32_t SideFor(int rows, int32_t pitch) { return std::max(kSide, rows * pitch); }

}  // namespace

DrawnAs FramedRects(int count) {
    constexpr int kColumns = 5;
    constexpr emf::SizeL kPitch{20, 20}, kFrame{2, 3};
    // 5 columns of 18-unit squares on a 20-unit pitch. 22 rectangles make 5 rows, 100 units, so
    // the side stays 100.
    const auto rects = Grid(count, kColumns, kPitch, {1, 1}, {18, 18});
    const int32_t side = SideFor((count + kColumns - 1) / kColumns, kPitch.cy);
    emf::Writer w(Setup(side));
    std::vector<Figure> frames;
    for (const emf::RectL& r : rects) {
        // Each rectangle gets its own FrameRgn record. The expected picture draws the ring as an
        // outer and an inner outline, 2 wide at the sides and 3 at top and bottom, inside the
        // rectangle.
        w.Add(emf::FrameRgn{{}, emf::kStockBlackBrush, kFrame, {r}});
        AddFrameOf(frames, r, kFrame);
    }
    return {{std::to_string(count) + " FrameRgn records of a rectangle each", w.Finish()}, FilledShapes(side, frames), side};
}

DrawnAs NarrowingClips(int steps) {
    constexpr int32_t kInward = 2;
    emf::Writer w(Setup()), shapes(Setup());
    // Each writer creates its own red brush and uses only that handle.
    const uint32_t red = w.CreateSolidBrush({255, 0, 0});
    shapes.SelectObject(emf::kStockNullPen);
    const uint32_t shapesRed = shapes.CreateSolidBrush({255, 0, 0});
    for (int i = 0; i < steps; ++i) {
        const int32_t in = kInward * (i + 1);
        const emf::RectL box{in, in, kSide - in, kSide - in};
        // Each box lies inside the one before, so the intersected clip is just the box. Step i
        // insets 2(i + 1), so with 19 steps the last box runs from 38 to 62. The expected picture
        // draws the same boxes as polygons, each over the last, in the same colours.
        w.Add(emf::IntersectClipRect{box});
        FillFrame(w, kSide, i % 2 ? red : emf::kStockBlackBrush);
        shapes.SelectObject(i % 2 ? shapesRed : emf::kStockBlackBrush);
        shapes.Polygon(Outline(box));
    }
    return {{"a fill under each of " + std::to_string(steps) + " narrowing IntersectClipRect steps", w.Finish()},
            shapes.Finish(), kSide};
}

DrawnAs FramedRegion(int rects) {
    // Cells apart by more than twice the frame: a frame sees only its own rectangle.
    constexpr int kColumns = 10;
    constexpr emf::SizeL kPitch{10, 20}, kFrame{1, 2};
    // 10 columns of 6 by 14 rectangles on a 10 by 20 pitch leave gaps of 4 across and 6 down, more
    // than twice the frame's 1 and 2.
    const auto region = Grid(rects, kColumns, kPitch, {2, 3}, {6, 14});
    const int32_t side = SideFor((rects + kColumns - 1) / kColumns, kPitch.cy);
    emf::Writer w(Setup(side));
    w.Add(emf::FrameRgn{{}, emf::kStockBlackBrush, kFrame, region});
    std::vector<Figure> frames;
    for (const emf::RectL& r : region) AddFrameOf(frames, r, kFrame);
    return {{"FrameRgn of a region of " + std::to_string(rects) + " rectangles", w.Finish()}, FilledShapes(side, frames),
            side};
}

namespace {

// The rows of an ellipse in `box` as a region made from it holds them:
// each row's span of the pixels whose middles it holds, a rectangle for
// every run of rows with the same span.
std::vector<emf::RectL> EllipseRegion(const emf::RectL& box) {
    const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
    const double rx = (box.right - box.left) / 2.0, ry = (box.bottom - box.top) / 2.0;
    std::vector<emf::RectL> rects;
    for (int32_t y = box.top; y < box.bottom; ++y) {
        const double dy = (y + 0.5 - cy) / ry, half = rx * std::sqrt(std::max(0.0, 1 - dy * dy));
        // Pixel x is kept when its middle, x + 0.5, lies within half of the centre. For box (0, 0,
        // 10, 10), row 0 has dy = -0.9 and half of about 2.18, so left = ceil(2.32) = 3 and right
        // = floor(6.68) + 1 = 7: pixels 3 to 6.
        const auto left = int32_t(std::ceil(cx - half - 0.5)), right = int32_t(std::floor(cx + half - 0.5)) + 1;
        if (right <= left) continue;
        // A row with the same span as the rectangle above extends it down one row instead of
        // adding a rectangle; empty rows are skipped.
        if (!rects.empty() && rects.back().bottom == y && rects.back().left == left && rects.back().right == right)
            rects.back().bottom = y + 1;
        else
            rects.push_back({left, y, right, y + 1});
    }
    return rects;
}

// The outline of rows of spans, each overlapping the next: down their left
// ends and back up their right ends. One figure with only the steps
// between the rows across, not every row's width twice, so that it costs
// what the ellipse's outline costs.
Figure Staircase(const std::vector<emf::RectL>& rows) {
    Figure outline;
    // Rows (3, 0, 7, 1) and (2, 1, 8, 2) give (3, 0), (3, 1), (2, 1), (2, 2), then back up through
    // (8, 2), (8, 1), (7, 1), (7, 0).
    for (const emf::RectL& r : rows) outline.insert(outline.end(), {{r.left, r.top}, {r.left, r.bottom}});
    for (auto r = rows.rbegin(); r != rows.rend(); ++r) outline.insert(outline.end(), {{r->right, r->bottom}, {r->right, r->top}});
    return outline;
}

}  // namespace

DrawnAs EllipticalClipRegion(int rows) {
    constexpr int32_t kMargin = 10;
    // 340 rows give a width of 510 and a frame side of 530, so the frame grows past 100 with the
    // ellipse.
    const int32_t width = rows * 3 / 2, side = width + 2 * kMargin;  // wide: most rows have a span of their own
    const auto region = EllipseRegion({kMargin, kMargin, kMargin + width, kMargin + rows});
    emf::Writer w(Setup(side));
    w.Add(emf::ExtSelectClipRgn{emf::kRgnCopy, true, region});
    FillFrame(w, side);
    return {{"a clip region of an ellipse " + std::to_string(rows) + " rows high, " + std::to_string(region.size()) +
                 " rectangles",
             w.Finish()},
            FilledShapes(side, {Staircase(region)}), side};
}

std::vector<DrawnAs> Plausible() {
    return {FramedRects(22), NarrowingClips(19), FramedRegion(50), EllipticalClipRegion(340)};
}

}  // namespace hostile_clips
