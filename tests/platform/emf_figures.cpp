/*
 * Builds the metafiles for the figure tests. Each drawing goes through one writer set to the 100 x
 * 100 frame and Begin's text mode, and Finish turns its records into bytes. Each case pairs a
 * drawing made of the record under test with a reference built from polygons or polylines, whose
 * points come from ArcPoints and CubicPoints, plus the least share of inked pixels the two must
 * have in common. The helpers here change the writer's current pen, arc direction or clip, so each
 * must run before the records it should affect. ClippedSample draws one picture under every kind
 * of clip, saving and restoring state around each.
 */
#include "tests/platform/emf_figures.h"

namespace figures {

// The drawing's records land between Begin's mode and selections and Finish, so the drawing starts
// in text mode with a black pen and brush and may replace any of them.
std::vector<uint8_t> FigureBytes(const Drawing& draw) {
    emf::Writer w(FrameSetup());
    Begin(w);
    draw(w);
    return w.Finish();
}

namespace {

// Creates and at once selects a geometric pen with flat ends, 6 units wide and so 6 pixels in text
// mode, so strokes stop square at their end points.
void WidePen(emf::Writer& w) { w.SelectObject(w.ExtCreatePen(emf::pen::kGeometric | emf::pen::kEndCapFlat, 6, {})); }

// Strokes compare with a reference drawn through points a sixteenth of a
// unit apart: logical units of 1/16, a pen 6 pixels wide.
constexpr int kFine = 16;
// The world transform divides every coordinate by 16, and the pen is 96 units wide, which the
// transform brings back to 6 pixels. Coordinates passed through Fine are multiplied by 16 so they
// land where they would without the transform: the box corner 90 is written as 1440 and drawn at
// 90.
void FinePen(emf::Writer& w) {
    w.SetWorldTransform({1.0f / kFine, 0, 0, 1.0f / kFine, 0, 0});
    w.SelectObject(w.ExtCreatePen(emf::pen::kGeometric | emf::pen::kEndCapFlat, 6 * kFine, {}));
}
emf::RectL Fine(emf::RectL r) { return {r.left * kFine, r.top * kFine, r.right * kFine, r.bottom * kFine}; }
emf::PointL Fine(emf::PointL p) { return {p.x * kFine, p.y * kFine}; }

// The arc direction stays in force for the rest of the drawing, so a clockwise case sets it before
// its figure.
void ArcDirection(emf::Writer& w, uint32_t direction) { w.Add(emf::SetArcDirection{direction}); }

// The null pen goes in first so only the fill is compared. CloseFigure joins the figure's last
// point to its first, for example an ArcTo's end back to the MoveTo at the centre, so the fill is
// a wedge rather than an open curve.
void FillAsPath(emf::Writer& w, const std::function<void()>& figure) {
    w.SelectObject(emf::kStockNullPen);
    w.BeginPath();
    figure();
    w.CloseFigure();
    w.EndPath();
    w.FillPath();
}

// The radials of the files: from the upper right to the lower left.
constexpr emf::RectL kBox{10, 10, 90, 90};
// Seen from the centre (50, 50), (90, 10) lies at 45 degrees and (10, 90) at 225, so an arc
// between them is a half turn either way; the references are ArcPoints from 45 sweeping 180 or
// -180.
constexpr emf::PointL kUpperRight{90, 10}, kLowerLeft{10, 90};

// The drawings of the rectangle 20..80 under clips, and of the same area
// as polygons.
void Square(emf::Writer& w) { w.Polygon({{20, 20}, {80, 20}, {80, 80}, {20, 80}}); }
void NoPen(emf::Writer& w) { w.SelectObject(emf::kStockNullPen); }
// The second field is true here because rectangles are passed; the case that lifts the clip writes
// false and no rectangles.
emf::ExtSelectClipRgn Region(uint32_t mode, std::vector<emf::RectL> rects) { return {mode, true, std::move(rects)}; }

// Used for 6 pixel strokes compared with polylines through points half a degree apart.
constexpr double kStrokeOverlap = 0.9;
// A fill that differs from its polygons only where they flatten its curves
// (corners of another size differ by twice as many pixels), and a stroke
// drawn exactly as its reference.
constexpr double kCloseOverlap = 0.99;
constexpr double kSameShape = 0.999;

// Each entry is a name, the records drawing, the reference drawing and, when given, the least
// overlap; entries without one take the struct's default of 0.95. Every drawing runs in a new
// writer, so a clockwise case sets its own direction. In the whole-turn case both radials, (90,
// 50) and (95, 50), lie at 0 degrees from the centre, so the arc runs a full 360.
const std::vector<FigureCase> kCases = {
    {"Arc counterclockwise",
     [](emf::Writer& w) { FinePen(w), w.Add(emf::Arc{Fine(kBox), Fine(kUpperRight), Fine(kLowerLeft)}); },
     [](emf::Writer& w) { FinePen(w), w.Polyline(ArcPoints(50, 50, 40, 40, 45, 180, kFine)); }, kStrokeOverlap},
    {"Arc clockwise",
     [](emf::Writer& w) {
         FinePen(w), ArcDirection(w, emf::kArcClockwise);
         w.Add(emf::Arc{Fine(kBox), Fine(kUpperRight), Fine(kLowerLeft)});
     },
     [](emf::Writer& w) { FinePen(w), w.Polyline(ArcPoints(50, 50, 40, 40, 45, -180, kFine)); }, kStrokeOverlap},
    {"Arc of an ellipse, radials meeting: a whole turn",
     [](emf::Writer& w) { FinePen(w), w.Add(emf::Arc{Fine(emf::RectL{10, 30, 90, 70}), Fine(emf::PointL{90, 50}), Fine(emf::PointL{95, 50})}); },
     [](emf::Writer& w) { FinePen(w), w.Polyline(ArcPoints(50, 50, 40, 20, 0, 360, kFine)); }, kStrokeOverlap},
    {"Chord counterclockwise",
     [](emf::Writer& w) { NoPen(w), w.Add(emf::Chord{kBox, kUpperRight, kLowerLeft}); },
     [](emf::Writer& w) { NoPen(w), w.Polygon(ArcPoints(50, 50, 40, 40, 45, 180)); }},
    {"Chord clockwise",
     [](emf::Writer& w) {
         // The radials are the arc case's, so clockwise the chord fills the half below and right
         // of the diagonal and counterclockwise the half above and left; the direction test
         // compares these two cases and expects almost no shared pixels.
         NoPen(w), ArcDirection(w, emf::kArcClockwise), w.Add(emf::Chord{kBox, kUpperRight, kLowerLeft});
     },
     [](emf::Writer& w) { NoPen(w), w.Polygon(ArcPoints(50, 50, 40, 40, 45, -180)); }},
    {"Pie counterclockwise, a quarter",
     [](emf::Writer& w) { NoPen(w), w.Add(emf::Pie{kBox, {90, 50}, {50, 10}}); },
     [](emf::Writer& w) { NoPen(w), w.Polygon(std::vector<emf::PointL>{{50, 50}} + ArcPoints(50, 50, 40, 40, 0, 90)); }},
    {"Pie clockwise, three quarters",
     [](emf::Writer& w) {
         // (90, 50) is at 0 degrees and (50, 10) at 90, so clockwise the pie runs from 0 down
         // through 270 to 90, three quarters; the reference writes this as a sweep of -270 from 0
         // with the centre first.
         NoPen(w), ArcDirection(w, emf::kArcClockwise), w.Add(emf::Pie{kBox, {90, 50}, {50, 10}});
     },
     [](emf::Writer& w) { NoPen(w), w.Polygon(std::vector<emf::PointL>{{50, 50}} + ArcPoints(50, 50, 40, 40, 0, -270)); }},
    {"ArcTo in a filled path, from the current position",
     [](emf::Writer& w) {
         // ArcTo first draws a line from the current position (50, 50) to the arc's start, so the
         // reference polygon begins at the centre before the arc points.
         FillAsPath(w, [&] { w.MoveTo({50, 50}), w.Add(emf::ArcTo{kBox, kUpperRight, kLowerLeft}); });
     },
     [](emf::Writer& w) { NoPen(w), w.Polygon(std::vector<emf::PointL>{{50, 50}} + ArcPoints(50, 50, 40, 40, 45, 180)); }},
    {"AngleArc in a filled path, clockwise by its sweep",
     [](emf::Writer& w) {
         // No ArcDirection record is written; the negative sweep turns from 90 degrees clockwise
         // to 180.
         FillAsPath(w, [&] { w.MoveTo({50, 50}), w.Add(emf::AngleArc{{50, 50}, 40, 90, -270}); });
     },
     [](emf::Writer& w) { NoPen(w), w.Polygon(std::vector<emf::PointL>{{50, 50}} + ArcPoints(50, 50, 40, 40, 90, -270)); }},
    {"RoundRect",
     [](emf::Writer& w) { NoPen(w), w.Add(emf::RoundRect{{10, 20, 90, 80}, {40, 20}}); },
     [](emf::Writer& w) {
         // The corner ellipse is 40 by 20, so each corner is a quarter ellipse with radii 20 and
         // 10, centred 20 in and 10 down from its corner, for example (70, 30) for the upper
         // right. The polygon joins the four quarters, and its straight edges are the gaps between
         // them.
         NoPen(w), w.Polygon(ArcPoints(70, 30, 20, 10, 0, 90) + ArcPoints(30, 30, 20, 10, 90, 90) +
                             ArcPoints(30, 70, 20, 10, 180, 90) + ArcPoints(70, 70, 20, 10, 270, 90));
     },
     kCloseOverlap},
    {"PolyDraw16 in a filled path: a move and six Bezier points, the last closing",
     [](emf::Writer& w) {
         FillAsPath(w, [&] {
             using namespace emf::polydraw;
             // The kinds move to (10, 50), then take two runs of three Bezier points ending at
             // (90, 50) and at (10, 50); the last kind also carries kCloseFigure.
             w.Add(emf::PolyDraw16{{},
                                   {{10, 50}, {10, 0}, {90, 0}, {90, 50}, {90, 100}, {10, 100}, {10, 50}},
                                   {kMoveTo, kBezierTo, kBezierTo, kBezierTo, kBezierTo, kBezierTo,
                                    uint8_t(kBezierTo | kCloseFigure)}});
         });
     },
     [](emf::Writer& w) {
         // CubicPoints leaves out each curve's start, so the first curve's start appears only as
         // the second curve's last point, and the second starts from the first's last point.
         NoPen(w), w.Polygon(CubicPoints({10, 50}, {10, 0}, {90, 0}, {90, 50}) +
                             CubicPoints({90, 50}, {90, 100}, {10, 100}, {10, 50}));
     }},
    {"PolyDraw: lines from the current position, a closed figure and a new one",
     [](emf::Writer& w) {
         using namespace emf::polydraw;
         // The pen's line starts at (10, 10), the position the PolyDraw continues from.
         WidePen(w), w.MoveTo({10, 10});
         // The second point's kCloseFigure draws it, then closes back to (10, 10). The kMoveTo
         // after it starts a separate figure at (20, 60), so the reference is two polylines, the
         // first ending where it began.
         w.Add(emf::PolyDraw{{},
                             {{90, 10}, {90, 40}, {20, 60}, {20, 90}, {80, 90}},
                             {kLineTo, uint8_t(kLineTo | kCloseFigure), kMoveTo, kLineTo, kLineTo}});
     },
     [](emf::Writer& w) {
         WidePen(w), w.Polyline({{10, 10}, {90, 10}, {90, 40}, {10, 10}}), w.Polyline({{20, 60}, {20, 90}, {80, 90}});
     }},
    {"ScaleWindowExtEx and ScaleViewportExtEx",
     [](emf::Writer& w) {
         // Anisotropic mapping with equal extents of 100 starts at one logical unit a pixel, so
         // only the scaling records that follow change the mapping.
         NoPen(w), w.SetMapMode(emf::kMapAnisotropic), w.SetWindowExt({100, 100}), w.SetViewportExt({100, 100});
         w.Add(emf::ScaleWindowExtEx{4, 1, 2, 1});    // window 400 x 200
         w.Add(emf::ScaleViewportExtEx{3, 2, 1, 1});  // viewport 150 x 100
         // x maps by 150 / 400 and y by 100 / 200, so (40, 20) lands at (15, 10) and (200, 160) at
         // (75, 80), the reference's corners.
         w.Polygon({{40, 20}, {200, 20}, {200, 160}, {40, 160}});
     },
     [](emf::Writer& w) { NoPen(w), w.Polygon({{15, 10}, {75, 10}, {75, 80}, {15, 80}}); }},
    {"FillRgn and PaintRgn",
     [](emf::Writer& w) {
         const uint32_t brush = w.CreateSolidBrush({0, 0, 0});
         // FillRgn fills with the brush given by its index, and PaintRgn with the selected brush,
         // which Begin left black.
         w.Add(emf::FillRgn{{}, brush, {{10, 10, 50, 30}, {10, 30, 90, 50}}});
         w.Add(emf::PaintRgn{{}, {{30, 60, 70, 90}}});
     },
     [](emf::Writer& w) {
         // The two FillRgn rectangles share the edge y = 30, so their outline is one six-point
         // polygon.
         NoPen(w), w.Polygon({{10, 10}, {50, 10}, {50, 30}, {90, 30}, {90, 50}, {10, 50}});
         w.Polygon({{30, 60}, {70, 60}, {70, 90}, {30, 90}});
     }},
    {"FrameRgn of an L: its edges, not the edge between its rectangles",
     [](emf::Writer& w) { w.Add(emf::FrameRgn{{}, emf::kStockBlackBrush, {6, 4}, {{10, 10, 40, 50}, {10, 50, 90, 90}}}); },
     [](emf::Writer& w) {
         // Alternate filling leaves the inner outline empty, so the reference is the L minus an L
         // inset by the frame's 6 across and 4 down, for example (10, 10) moving to (16, 14).
         NoPen(w), w.SetPolyFillMode(emf::kFillAlternate);
         w.PolyPolygon({{{10, 10}, {40, 10}, {40, 50}, {90, 50}, {90, 90}, {10, 90}},
                        {{16, 14}, {34, 14}, {34, 54}, {84, 54}, {84, 86}, {16, 86}}});
     }},
    {"IntersectClipRect",
     [](emf::Writer& w) { NoPen(w), w.Add(emf::IntersectClipRect{{10, 40, 60, 90}}), Square(w); },
     [](emf::Writer& w) { NoPen(w), w.Polygon({{20, 40}, {60, 40}, {60, 80}, {20, 80}}); }},
    {"ExcludeClipRect",
     [](emf::Writer& w) { NoPen(w), w.Add(emf::ExcludeClipRect{{10, 40, 60, 90}}), Square(w); },
     [](emf::Writer& w) { NoPen(w), w.Polygon({{20, 20}, {80, 20}, {80, 80}, {60, 80}, {60, 40}, {20, 40}}); }},
    {"SelectClipPath with an ellipse",
     [](emf::Writer& w) {
         // kRgnAnd intersects the clip with the ellipse path, and the polygon covers x 50..100, so
         // only the disc's right half is inked: ArcPoints from -90 turning 180, from the bottom
         // through the right to the top.
         NoPen(w), w.BeginPath(), w.Ellipse({10, 10, 90, 90}), w.EndPath(), w.Add(emf::SelectClipPath{emf::kRgnAnd});
         w.Polygon({{50, 0}, {100, 0}, {100, 100}, {50, 100}});
     },
     [](emf::Writer& w) { NoPen(w), w.Polygon(ArcPoints(50, 50, 40, 40, -90, 180)); }},
    {"ExtSelectClipRgn: copy, or, xor and diff of regions, offset",
     [](emf::Writer& w) {
         NoPen(w);
         // Each record combines with the current clip by its mode. Copy sets 0..50 square, or adds
         // 50..100 square, xor with the band y 40..60 removes where they overlap and adds where
         // not, and diff removes x < 10. The offset then moves the whole clip 5 down before Square
         // draws under it.
         w.Add(Region(emf::kRgnCopy, {{0, 0, 50, 50}}));
         w.Add(Region(emf::kRgnOr, {{50, 50, 100, 100}}));
         w.Add(Region(emf::kRgnXor, {{0, 40, 100, 60}}));
         w.Add(Region(emf::kRgnDiff, {{0, 0, 10, 100}}));
         w.Add(emf::OffsetClipRgn{{0, 5}});
         Square(w);
     },
     [](emf::Writer& w) {
         // The clip, moved down by 5: 0..50 x 0..40, 50..100 x 40..50, 0..50 x 50..60 and
         // 50..100 x 60..100, less x < 10.
         NoPen(w), w.Polygon({{20, 20}, {50, 20}, {50, 45}, {20, 45}});
         w.Polygon({{50, 45}, {80, 45}, {80, 55}, {50, 55}});
         w.Polygon({{20, 55}, {50, 55}, {50, 65}, {20, 65}});
         w.Polygon({{50, 65}, {80, 65}, {80, 80}, {50, 80}});
     }},
    {"ExtSelectClipRgn copy without a region lifts the clip; SetMetaRgn keeps it under the next",
     [](emf::Writer& w) {
         NoPen(w);
         // SetMetaRgn fixes this x < 50 limit as the meta region. The later intersection and the
         // regionless copy act only on the clip above it, so the square is cut at x = 50 and not
         // at y = 40.
         w.Add(emf::IntersectClipRect{{0, 0, 50, 100}});
         w.Add(emf::SetMetaRgn{});
         w.Add(emf::IntersectClipRect{{0, 0, 100, 40}});
         w.Add(emf::ExtSelectClipRgn{emf::kRgnCopy, false, {}});  // the meta region stays
         Square(w);
     },
     [](emf::Writer& w) { NoPen(w), w.Polygon({{20, 20}, {50, 20}, {50, 80}, {20, 80}}); }},
    {"Clips saved and restored with the state",
     [](emf::Writer& w) {
         NoPen(w);
         // Each SaveDC pushes the clip with the rest of the state, and each RestoreDC(-1) returns
         // to the state its matching save pushed, so the three polygons meet three different
         // clips, as noted beside them.
         w.SaveDC();
         w.Add(emf::IntersectClipRect{{0, 0, 100, 30}});
         w.SaveDC();
         w.Add(emf::ExcludeClipRect{{0, 0, 50, 100}});
         w.Polygon({{10, 10}, {90, 10}, {90, 90}, {10, 90}});  // 50..90 x 10..30
         w.RestoreDC(-1);
         w.Polygon({{10, 10}, {30, 10}, {30, 90}, {10, 90}});  // 10..30 x 10..30
         w.RestoreDC(-1);
         w.Polygon({{40, 60}, {90, 60}, {90, 90}, {40, 90}});  // unclipped
     },
     [](emf::Writer& w) {
         NoPen(w), w.Polygon({{50, 10}, {90, 10}, {90, 30}, {50, 30}}), w.Polygon({{10, 10}, {30, 10}, {30, 30}, {10, 30}});
         w.Polygon({{40, 60}, {90, 60}, {90, 90}, {40, 90}});
     }},
    {"SetMiterLimit: a limit of 1 bevels a miter join",
     [](emf::Writer& w) {
         // Under a miter limit of 1 the miter join at (50, 20) is drawn as a bevel, so this case
         // expects near pixel identity with the bevel-joined reference; the miter test draws the
         // same polyline under the default limit.
         w.Add(emf::SetMiterLimit{1});
         w.SelectObject(w.ExtCreatePen(emf::pen::kGeometric | emf::pen::kJoinMiter | emf::pen::kEndCapFlat, 10, {}));
         w.Polyline({{10, 90}, {50, 20}, {90, 90}});
     },
     [](emf::Writer& w) {
         w.SelectObject(w.ExtCreatePen(emf::pen::kGeometric | emf::pen::kJoinBevel | emf::pen::kEndCapFlat, 10, {}));
         w.Polyline({{10, 90}, {50, 20}, {90, 90}});
     },
     kSameShape},
};

}  // namespace

// The list is fixed, so callers may index it: the direction test takes entries 3 and 4, and the
// miter test the last.
const std::vector<FigureCase>& FigureCases() { return kCases; }

std::vector<uint8_t> ClippedSample() {
    emf::Writer w(FrameSetup());
    Begin(w);
    w.SelectObject(emf::kStockNullPen);
    w.SaveDC();
    // kRgnCopy replaces the clip with the ellipse, and the exclusion then cuts a 40..60 hole, so
    // the square 10..90 shows as a disc with a square hole; RestoreDC then drops both clips.
    w.BeginPath(), w.Ellipse({10, 10, 90, 90}), w.EndPath(), w.Add(emf::SelectClipPath{emf::kRgnCopy});
    w.Add(emf::ExcludeClipRect{{40, 40, 60, 60}});
    w.Polygon({{10, 10}, {90, 10}, {90, 90}, {10, 90}});
    w.RestoreDC(-1);
    // The red brush is selected before SaveDC, so it stays selected after the RestoreDC that
    // follows.
    w.SelectObject(w.CreateSolidBrush({255, 0, 0}));
    w.SaveDC();
    w.Add(emf::ExtSelectClipRgn{emf::kRgnCopy, true, {{0, 0, 30, 30}}});
    // Copy then xor leaves 0..30 and 15..45 less their overlap 15..30 square, so the red 0..50
    // square inks two L shapes.
    w.Add(emf::ExtSelectClipRgn{emf::kRgnXor, true, {{15, 15, 45, 45}}});
    w.Polygon({{0, 0}, {50, 0}, {50, 50}, {0, 50}});
    w.RestoreDC(-1);
    w.SelectObject(w.CreateSolidBrush({0, 0, 255}));
    w.Add(emf::IntersectClipRect{{60, 60, 100, 100}});
    // The meta region 60..100 and the clip 0..80 intersect, so the blue square 50..100 is inked
    // only over 60..80 x 60..100; with no RestoreDC these clips last until Finish.
    w.Add(emf::SetMetaRgn{});
    w.Add(emf::IntersectClipRect{{0, 0, 80, 100}});
    w.Polygon({{50, 50}, {100, 50}, {100, 100}, {50, 100}});
    return w.Finish();
}

}  // namespace figures
