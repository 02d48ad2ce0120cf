#include "tools/standin_pen/glyph_art.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <numbers>

#include "glyphs/glyph_name_table.h"
#include "metrics/glyph_table.h"
#include "tools/standin_pen/glyph_class.h"
#include "tools/standin_pen/font_letters.h"
#include "tools/standin_pen/letter_fit.h"
#include "tools/standin_pen/mark_clearance.h"
#include "tools/standin_pen/outline_union.h"
#include "tools/standin_pen/own_marks.h"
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
// Joins come in and leave heading left, so neighbouring strokes meet flush.
constexpr PointD kJoinDirection{-1, 0};
// A box's join further than this many nib widths from the font's join is
// reached from the nearest ink instead.
constexpr double kFarJoinInNibs = 3.0;
// How much of half the nib's extent the strokes keep away from the box's edges.
constexpr double kInsetShare = 0.5;
// A join nearer than this many nib widths to the box's side runs on straight
// through that side, as the neighbouring letter's stroke does.
constexpr double kJoinRunOn = 1.0;
// A glyph's own mark keeps this many nib widths of white from its letter's
// ink, moved at most its own larger side to find it, in steps of this many
// nib widths; a letter moves off the separate marks its letters take by at
// most their larger side and that white.
constexpr double kMarkGapInNibs = 0.5;
constexpr double kMarkStepInNibs = 1.0 / 8;
// A letter that no move within its box takes off those marks is tried at
// these sizes.
constexpr double kLetterSizesOffTheMarks[] = {1.0, 0.9, 0.8, 0.7};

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

std::vector<Waypoint> Mapped(const std::vector<Waypoint>& points, const UnitMap& map) {
    std::vector<Waypoint> out;
    for (const Waypoint& w : points) out.push_back({map(w.p), w.corner, {}});
    return out;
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

    // Filled outlines as they are turned, holes included.
    void Outline(std::vector<Polygon> contours) {
        for (Polygon& contour : contours) Keep(std::move(contour));
    }

    // Overlapping strokes and letter bodies merged, for readers that fill even-odd.
    GlyphArt Finish() const { return {box_.width, box_.height, UnionOf(polygons_)}; }

    // What is drawn so far, cut to the box.
    const std::vector<Polygon>& Polygons() const { return polygons_; }

private:
    void Add(Polygon polygon) {
        if (TwiceArea(polygon) < 0) std::reverse(polygon.begin(), polygon.end());
        Keep(std::move(polygon));
    }
    void Keep(Polygon polygon) {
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

// The font's contours turned so that their outer edges run like the nib's
// strokes: overlapping strokes then add to them, and the holes stay open.
std::vector<Polygon> TurnedLikeStrokes(std::vector<Polygon> contours) {
    const auto largest = std::max_element(contours.begin(), contours.end(), [](const Polygon& a, const Polygon& b) {
        return std::abs(TwiceArea(a)) < std::abs(TwiceArea(b));
    });
    if (largest != contours.end() && TwiceArea(*largest) < 0)
        for (Polygon& contour : contours) std::reverse(contour.begin(), contour.end());
    return contours;
}

// A join stroke from where the letter's stroke ends to the box's join point,
// run on through the box's side when the join lies that near it.
void Join(Drawing& drawing, PointD end, PointD join, double runOnX) {
    std::vector<Waypoint> points{{end, false, {}}, {join, false, kJoinDirection}};
    if (runOnX != join.x) points.push_back({{runOnX, join.y}, false, {}});
    if (end.x < join.x) std::reverse(points.begin(), points.end());
    drawing.Stroke(points);
}

// Where a join stroke leaves the letter: the font's own join when the box's
// join is near it; otherwise the letter's ink nearest the box's join, so that
// a far join does not cut across the letter.
PointD JoinStart(const std::vector<Polygon>& contours, PointD fontJoin, PointD boxJoin, double nibWidth) {
    const auto distance = [&](PointD p) { return std::hypot(p.x - boxJoin.x, p.y - boxJoin.y); };
    if (distance(fontJoin) <= kFarJoinInNibs * nibWidth) return fontJoin;
    PointD nearest = fontJoin;
    for (const Polygon& contour : contours)
        for (const PointD& p : contour)
            if (distance(p) < distance(nearest)) nearest = p;
    return nearest;
}

// The mark a glyph carries for its letter, drawn as the mark's own glyph is,
// in the mark's box.
std::vector<Polygon> MarkOutlines(const MarkInk& mark) {
    const GlyphArt art = DrawGlyph(mark.markKey);
    if (art.width <= 0 || art.height <= 0) return {};
    const double sx = mark.width / art.width, sy = mark.height / art.height;
    std::vector<Polygon> placed;
    for (const Polygon& polygon : art.polygons) {
        Polygon moved;
        for (const PointD& p : polygon) moved.push_back({mark.left + p.x * sx, mark.top + p.y * sy});
        placed.push_back(std::move(moved));
    }
    return placed;
}

// The letter's outline in its box.
std::vector<Polygon> Placed(const LetterOutline& outline, const LetterPlacement& place) {
    std::vector<Polygon> contours;
    for (const Polygon& contour : outline.contours) {
        Polygon placed;
        for (const PointD& p : contour) placed.push_back(place(p));
        contours.push_back(std::move(placed));
    }
    return contours;
}

// The letter made smaller by `size` about the centre of its ink.
LetterPlacement Shrunk(const LetterPlacement& place, const LetterOutline& outline, double size) {
    const PointD centre =
        place({(outline.inkMin.x + outline.inkMax.x) / 2, (outline.inkMin.y + outline.inkMax.y) / 2});
    return {place.scale * size, centre.x + (place.shiftX - centre.x) * size,
            centre.y + (place.shiftY - centre.y) * size};
}

// The letter moved the shortest way within its box, or made smaller and
// moved, until it leaves white round the separate marks its letters take
// where the rules place them; as it was where nothing clears them all.
LetterPlacement ClearOfTheSeparateMarks(int key, const LetterOutline& outline, const LetterPlacement& place,
                                        const GlyphBox& box, const Nib& nib) {
    const auto& separate = GlyphsWithOwnMarks().separate;
    const auto marks = separate.find(key);
    if (marks == separate.end()) return place;
    std::vector<Polygon> outlines;
    double largestSide = 0;
    for (const MarkInk& mark : marks->second) {
        for (Polygon& polygon : MarkOutlines(mark)) outlines.push_back(std::move(polygon));
        largestSide = std::max({largestSide, mark.width, mark.height});
    }
    const double gap = kMarkGapInNibs * nib.width;
    const Clearance clearance{gap, largestSide + gap, kMarkStepInNibs * nib.width};
    for (double size : kLetterSizesOffTheMarks) {
        LetterPlacement tried = Shrunk(place, outline, size);
        const std::vector<Polygon> letter = Placed(outline, tried);
        // Moving the marks one way is moving the letter the other.
        const auto move =
            ClearingMove(letter, outlines, RoomInBox(letter, box.width, box.height).Opposite(), clearance);
        if (!move) continue;
        tried.shiftX -= move->x;
        tried.shiftY -= move->y;
        return tried;
    }
    return place;
}

void DrawLetter(Drawing& drawing, int key, const GlyphClass& glyph, const GlyphBox& box, const Nib& nib) {
    const std::optional<LetterOutline> outline = FontLetter({glyph.letter, glyph.form, glyph.before, glyph.after});
    if (!outline) return;
    const bool measured = HasMetrics(key);
    std::optional<PointD> right, left;
    if (measured && JoinsAtExit(glyph.form)) right = ClampToBox(box.exit, box);
    if (measured && JoinsAtEntry(glyph.form)) left = ClampToBox(box.entry, box);
    const LetterPlacement place = ClearOfTheSeparateMarks(
        key, *outline, PlaceLetter(*outline, box.width, box.height, glyph.form, right, left), box, nib);
    std::vector<Polygon> contours = Placed(*outline, place);
    const double runOn = kJoinRunOn * nib.width;
    if (right && outline->rightJoin)
        Join(drawing, JoinStart(contours, place(*outline->rightJoin), *right, nib.width), *right,
             box.width - right->x < runOn ? box.width + runOn : right->x);
    if (left && outline->leftJoin)
        Join(drawing, JoinStart(contours, place(*outline->leftJoin), *left, nib.width), *left,
             left->x < runOn ? -runOn : left->x);
    drawing.Outline(TurnedLikeStrokes(std::move(contours)));
}

// The mark moved the shortest way off the letter's ink, where the mark rule's
// place would merge it into a stroke.
MarkInk ClearOfTheLetter(MarkInk mark, const Drawing& letter, const GlyphBox& box, const Nib& nib) {
    const Clearance clearance{kMarkGapInNibs * nib.width, std::max(mark.width, mark.height),
                              kMarkStepInNibs * nib.width};
    if (const auto move = ClearingMove(letter.Polygons(), MarkOutlines(mark), box.width, box.height, clearance)) {
        mark.left += move->x;
        mark.top += move->y;
    }
    return mark;
}

void DrawSign(Drawing& drawing, const GlyphClass& glyph, const GlyphBox& box, const Nib& nib) {
    const SignShape shape = SignFor(glyph.signName);
    const UnitMap inset = InsetMap(box, nib);
    for (const SignStroke& stroke : shape.strokes) drawing.Stroke(Mapped(stroke.points, inset));
    for (const UnitRect& r : shape.dots)
        drawing.Dot(r.left * box.width, r.top * box.height, r.right * box.width, r.bottom * box.height);
}

// The glyph without its own mark; keys without a name draw nothing.
Drawing DrawLetterOrSign(int key) {
    const GlyphBox box = GlyphName(key) ? BoxOf(key) : GlyphBox{};
    const Nib nib = NibOf(key);
    Drawing drawing(box, nib);
    if (!GlyphName(key)) return drawing;
    const GlyphClass glyph = ClassOf(key);
    if (glyph.form == Form::Sign)
        DrawSign(drawing, glyph, box, nib);
    else
        DrawLetter(drawing, key, glyph, box, nib);
    return drawing;
}

std::optional<MarkInk> OwnMarkBeside(int key, const Drawing& letter) {
    const auto& ownMarks = GlyphsWithOwnMarks().drawn;
    const auto mark = ownMarks.find(key);
    if (mark == ownMarks.end()) return std::nullopt;
    return ClearOfTheLetter(mark->second, letter, BoxOf(key), NibOf(key));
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
    Drawing drawing = DrawLetterOrSign(key);
    if (const auto mark = OwnMarkBeside(key, drawing)) drawing.Outline(MarkOutlines(*mark));
    return drawing.Finish();
}

std::optional<MarkInk> OwnMarkOf(int key) { return OwnMarkBeside(key, DrawLetterOrSign(key)); }

}  // namespace standin_pen
