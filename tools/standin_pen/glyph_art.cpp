#include "tools/standin_pen/glyph_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <numbers>

#include "glyphs/glyph_name_table.h"
#include "metrics/glyph_table.h"
#include "tools/standin_pen/glyph_class.h"
#include "tools/standin_pen/letter_templates.h"
#include "tools/standin_pen/sign_shapes.h"
#include "tools/standin_pen/spline.h"

namespace standin_pen {

namespace {

// Pen 10 writes with a finer pen than pen 01 (its dots are about a third as
// large); both hold the nib at 60 degrees.
constexpr double kPen01NibWidth = 80;
constexpr double kPen10NibWidth = 36;
constexpr double kNibAngle = std::numbers::pi / 3;
// The line across the nib, as a share of its width: long enough that no
// stroke, whatever its direction, is thinner than a quarter of the nib's
// width (the thinnest, at an angle whose tangent is this share, is this share
// divided by the square root of one plus its square).
constexpr double kNibThicknessShare = 0.27;
// Points along a stroke lie about this fraction of the nib's width apart.
constexpr double kStepPerNib = 1.0 / 4;
// Keys with a name but no metrics are drawn in a square of this side.
constexpr double kStandInSide = 400;
// A stretched letter keeps its body this many times as wide as high.
constexpr double kStretchedBodyAspect = 1.2;
// Joins come in and leave heading left, so neighbouring strokes meet flush.
constexpr PointD kJoinDirection{-1, 0};
// How much of half the nib's extent the strokes keep away from the box's edges.
constexpr double kInsetShare = 0.5;
// A join nearer than this many nib widths to the box's side runs on straight
// through that side, as the neighbouring letter's stroke does.
constexpr double kJoinRunOn = 1.0;

// Where unit-square coordinates land in the glyph box.
struct UnitMap {
    double left, top, width, height;
    PointD operator()(PointD unit) const { return {left + unit.x * width, top + unit.y * height}; }
};

double Clamp(double v, double lo, double hi) { return std::max(lo, std::min(v, hi)); }

PointD ClampToBox(PointD p, const GlyphBox& box) {
    return {Clamp(p.x, 0, box.width), Clamp(p.y, 0, box.height)};
}

// The part of the box a stroke's centre line may use: the box less most of
// half the nib's extent on every side, so that the nib's outer corners are cut
// off flat by the box's edges.
UnitMap InsetMap(const GlyphBox& box, const Nib& nib) {
    const PointD half = nib.Half();
    const double insetX = std::min(kInsetShare * std::abs(half.x), box.width / 2);
    const double insetY = std::min(kInsetShare * std::abs(half.y), box.height / 2);
    return {insetX, insetY, box.width - 2 * insetX, box.height - 2 * insetY};
}

// A stretched letter draws its body at one end and the stretched join in
// the rest: final forms have the join on the right, the others on the left.
UnitMap BodyMap(UnitMap inset, const GlyphClass& glyph) {
    if (!glyph.stretched) return inset;
    const double bodyWidth = std::min(inset.width, kStretchedBodyAspect * inset.height);
    if (glyph.form != Form::Final) inset.left += inset.width - bodyWidth;
    inset.width = bodyWidth;
    return inset;
}

struct Range {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    void Add(double v) { lo = std::min(lo, v), hi = std::max(hi, v); }
};

// The extent of a template's waypoints in the unit square.
std::pair<Range, Range> Extent(const LetterTemplate& shape) {
    Range x, y;
    for (const TemplateStroke& stroke : shape)
        for (const Waypoint& w : stroke.points) x.Add(w.p.x), y.Add(w.p.y);
    return {x, y};
}

// Offset and scale that put `from` onto `to` along one axis.
std::pair<double, double> Onto(Range from, Range to) {
    const double scale = from.hi > from.lo ? (to.hi - to.lo) / (from.hi - from.lo) : 0;
    return {to.lo - from.lo * scale, scale};
}

// Stretches a whole letter's waypoints so that together they span the map.
UnitMap FitTemplate(const LetterTemplate& shape, UnitMap target) {
    const auto [x, y] = Extent(shape);
    const auto [dx, sx] = Onto(x, {target.left, target.left + target.width});
    const auto [dy, sy] = Onto(y, {target.top, target.top + target.height});
    return {dx, dy, sx, sy};
}

// One axis of a letter kept in its proportions: the template's extent drawn
// `natural` long from `origin`, and the `extra` length spread over the
// elastic part only.
struct ElasticAxis {
    double origin, lo, scale, extra;
    Elastic elastic;

    double operator()(double t) const {
        const double share = elastic.to > elastic.from ? (t - elastic.from) / (elastic.to - elastic.from) : 0;
        return origin + (t - lo) * scale + extra * Clamp(share, 0, 1);
    }
};

ElasticAxis FitAxis(Range extent, double start, double natural, double length, Elastic elastic) {
    const double span = extent.hi > extent.lo ? extent.hi - extent.lo : 1;
    return {start, extent.lo, natural / span, length - natural, elastic};
}

// Fits a whole letter into the target at its own proportions, as large as
// fits, then lets its elastic parts take up the rest so that its waypoints
// still span the target.
std::function<PointD(PointD)> FitKeepingProportions(const LetterTemplate& shape, UnitMap target,
                                                    const Proportions& proportions) {
    const auto [x, y] = Extent(shape);
    const double height = std::min(target.height, target.width / proportions.aspect);
    const ElasticAxis across = FitAxis(x, target.left, proportions.aspect * height, target.width, proportions.across);
    const ElasticAxis down = FitAxis(y, target.top, height, target.height, proportions.down);
    return [across, down](PointD p) { return PointD{across(p.x), down(p.y)}; };
}

// Along one axis: where the template lands in the body, pushed out to the
// inset's ends that the stroke's fixed points do not reach.
Range Reach(Range unit, double origin, double size, Range inset, Range fixed) {
    Range placed{origin + unit.lo * size, origin + unit.hi * size};
    if (std::min(placed.lo, fixed.lo) > inset.lo) placed.lo = inset.lo;
    if (std::max(placed.hi, fixed.hi) < inset.hi) placed.hi = inset.hi;
    return placed;
}

// Places a head's template as drawn in the body, stretched just enough that
// with the fixed points of its stroke (joins, run-ons) it reaches every side
// of the inset.
UnitMap FitHead(const LetterTemplate& shape, UnitMap body, UnitMap inset, const std::vector<Waypoint>& fixed) {
    const auto [x, y] = Extent(shape);
    Range fixedX, fixedY;
    for (const Waypoint& w : fixed) fixedX.Add(w.p.x), fixedY.Add(w.p.y);
    const auto [dx, sx] = Onto(x, Reach(x, body.left, body.width, {inset.left, inset.left + inset.width}, fixedX));
    const auto [dy, sy] = Onto(y, Reach(y, body.top, body.height, {inset.top, inset.top + inset.height}, fixedY));
    return {dx, dy, sx, sy};
}

std::vector<Waypoint> Mapped(const std::vector<Waypoint>& points, const std::function<PointD(PointD)>& map) {
    std::vector<Waypoint> out;
    for (const Waypoint& w : points) out.push_back({map(w.p), w.corner, {}});
    return out;
}

double Distance(PointD a, PointD b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The main stroke's template points in the box, turned round when the stroke
// starts from its end nearer the join it leaves.
std::vector<Waypoint> MainPoints(const TemplateStroke& stroke, const std::function<PointD(PointD)>& map,
                                 const std::vector<Waypoint>& before) {
    std::vector<Waypoint> points = Mapped(stroke.points, map);
    if (stroke.fromNearerEnd && !before.empty() && points.size() > 1) {
        const PointD join = before.back().p;
        const bool fartherStart = Distance(join, points.back().p) < Distance(join, points.front().p);
        if (fartherStart) std::reverse(points.begin(), points.end());
    }
    return points;
}

class Drawing {
public:
    Drawing(const GlyphBox& box, const Nib& nib) : box_(box), nib_(nib) {}

    void Stroke(const std::vector<Waypoint>& points) {
        for (const Polygon& p : SweepNib(SmoothPath(points, nib_.width * kStepPerNib), nib_)) Add(p);
    }

    // A rhombus touching the middle of each side of the rectangle.
    void Dot(double left, double top, double right, double bottom) {
        const double cx = (left + right) / 2, cy = (top + bottom) / 2;
        Add({{cx, top}, {right, cy}, {cx, bottom}, {left, cy}});
    }

    GlyphArt Finish() { return {box_.width, box_.height, std::move(polygons_)}; }

private:
    void Add(Polygon polygon) {
        if (TwiceArea(polygon) < 0) std::reverse(polygon.begin(), polygon.end());
        Polygon clipped = ClipToBox(polygon, box_.width, box_.height);
        if (!clipped.empty()) polygons_.push_back(std::move(clipped));
    }

    GlyphBox box_;
    Nib nib_;
    std::vector<Polygon> polygons_;
};

bool JoinsAtEntry(Form form) { return form == Form::Medial || form == Form::Initial; }
bool JoinsAtExit(Form form) { return form == Form::Medial || form == Form::Final; }

bool HasMetrics(int key) { return FindGlyphRow(key) != nullptr; }

GlyphClass ClassOf(int key) {
    const char* name = GlyphName(key);
    return name ? ClassifyGlyph(name) : GlyphClass{};
}

void DrawLetter(Drawing& drawing, int key, const GlyphClass& glyph, const GlyphBox& box, const Nib& nib) {
    const bool joined = glyph.form == Form::Initial || glyph.form == Form::Medial;
    const LetterTemplate& shape = joined                      ? LetterHead(glyph.letter)
                                  : glyph.form == Form::Final ? FinalLetter(glyph.letter)
                                                              : WholeLetter(glyph.letter);
    const bool measured = HasMetrics(key);
    const bool fromRight = measured && JoinsAtExit(glyph.form);
    const bool toLeft = measured && JoinsAtEntry(glyph.form);

    // The main stroke's own points before and after the template's.
    std::vector<Waypoint> before, after;
    const PointD exit = ClampToBox(box.exit, box), entry = ClampToBox(box.entry, box);
    const double runOn = kJoinRunOn * nib.width;
    if (fromRight && box.width - exit.x < runOn) before.push_back({{box.width + runOn, exit.y}, false, {}});
    if (fromRight) before.push_back({exit, false, kJoinDirection});
    const UnitMap inset = InsetMap(box, nib), body = BodyMap(inset, glyph);
    // An initial form starts at its top-right corner.
    if (!fromRight && glyph.form == Form::Initial && shape.front().initialFromCorner)
        before.push_back({inset({1, 0}), false, {}});
    if (toLeft) after.push_back({entry, false, kJoinDirection});
    if (toLeft && entry.x < runOn) after.push_back({{-runOn, entry.y}, false, {}});

    std::vector<Waypoint> fixed = before;
    fixed.insert(fixed.end(), after.begin(), after.end());
    const std::optional<Proportions> proportions = ProportionsOf(glyph.letter, glyph.form);
    std::function<PointD(PointD)> map;
    if (joined)
        map = FitHead(shape, body, inset, fixed);
    else if (proportions && !glyph.stretched)
        map = FitKeepingProportions(shape, body, *proportions);
    else
        map = FitTemplate(shape, body);

    std::vector<Waypoint> main = before;
    for (const Waypoint& w : MainPoints(shape.front(), map, before)) main.push_back(w);
    main.insert(main.end(), after.begin(), after.end());
    drawing.Stroke(main);
    for (size_t i = 1; i < shape.size(); ++i)
        if (!shape[i].medialOnly || glyph.form == Form::Medial) drawing.Stroke(Mapped(shape[i].points, map));
}

void DrawSign(Drawing& drawing, const GlyphClass& glyph, const GlyphBox& box, const Nib& nib) {
    const SignShape shape = SignFor(glyph.signName);
    const UnitMap inset = InsetMap(box, nib);
    for (const TemplateStroke& stroke : shape.strokes) drawing.Stroke(Mapped(stroke.points, inset));
    for (const UnitRect& r : shape.dots)
        drawing.Dot(r.left * box.width, r.top * box.height, r.right * box.width, r.bottom * box.height);
}

}  // namespace

GlyphBox BoxOf(int key) {
    const GlyphRow* row = FindGlyphRow(key);
    if (!row) return {kStandInSide, kStandInSide, {kStandInSide, kStandInSide}, {0, kStandInSide}};
    const auto v = [&](int field) { return row->constants[field].Value(); };
    return {v(0), v(1), {-v(2), -v(3)}, {v(4), v(5)}};
}

std::vector<PointD> JoinPointsOf(int key) {
    if (!HasMetrics(key)) return {};
    const GlyphClass glyph = ClassOf(key);
    const GlyphBox box = BoxOf(key);
    std::vector<PointD> points;
    if (JoinsAtExit(glyph.form)) points.push_back(ClampToBox(box.exit, box));
    if (JoinsAtEntry(glyph.form)) points.push_back(ClampToBox(box.entry, box));
    return points;
}

Nib NibOf(int key) {
    const double width = key >= kPen10FirstKey ? kPen10NibWidth : kPen01NibWidth;
    return {width, kNibAngle, kNibThicknessShare * width};
}

GlyphArt DrawGlyph(int key) {
    if (!GlyphName(key)) return {};
    const GlyphBox box = BoxOf(key);
    const GlyphClass glyph = ClassOf(key);
    const Nib nib = NibOf(key);
    Drawing drawing(box, nib);
    if (glyph.form == Form::Sign)
        DrawSign(drawing, glyph, box, nib);
    else
        DrawLetter(drawing, key, glyph, box, nib);
    return drawing.Finish();
}

}  // namespace standin_pen
