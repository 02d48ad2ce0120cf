#pragma once
// The drawing-cost model behind draw_cost.h, for its own sources, the
// compact picture's band walk, tests and benchmarks.
//
// What drawing a picture costs an antialiasing scanline rasterizer (Qt's)
// on a destination is counted from above in cells: a cell for every row and
// every column an edge crosses, and a few for every segment, figure and
// dash. A fill's edges are its figures, each closed by an edge no longer
// than its box; a stroke's are its outline: the path on both sides, and a
// few pen widths across for every segment and dash (joins and caps). A pen
// that is not cosmetic costs Qt's stroker a share of work for every curve
// it follows, whatever the resolution (its offset curves); past the budget
// those curves are flattened into a few lines first
// (CurvesFlattenedUnderPens), which costs the stroker a join each.
//
// The rasterizer keeps the cells of a band of rows at a time, a few hundred
// cells, and walks every edge that reaches into a band whole for each band:
// long edges across crowded rows are walked again and again (BandWalk).
//
// The budget on a destination is what the ordinary glyph costs there: one
// whose edges travel kOrdinaryTravel times its height up and down and
// kOrdinaryTravelAcross times its width across.

#include <algorithm>
#include <cmath>

#include "platform/base/geometry.h"
#include "platform/gfx/draw_cost.h"
#include "platform/gfx/picture.h"

namespace platform::gfx {

// The work of drawing a picture on a destination, as it shrinks with the
// resolution: the cells, the band walk, and for every cell the search for
// its place among the cells of its row (the rasterizer keeps a row's cells
// in a list by column).
struct DrawEstimate {
    double fixed = 0;   // cells whatever the scale
    double scaled = 0;  // cells at the full resolution that shrink with it
    double walk = 0;    // BandWalk at the full resolution
    double width = 0, rows = 1;  // the destination's, in pixels
    double bitmapCells = 0;      // BitmapCells at the full resolution

    // At a share `f` of the full resolution: band walks shrink at least
    // with its power 1.5 (curves are flattened into fewer pieces as they
    // shrink), a row's list with the row's pixels.
    double At(double f) const;
};

// How far the ordinary glyph's edges travel up and down, in its height,
// and across, in its width: real pens, drawn with curves, travel a few to a
// few dozen heights (the stand-in glyphs at most 5.2 on either axis); a
// glyph sweeping across its whole width dozens of times is none.
inline constexpr double kOrdinaryTravel = 64;
inline constexpr double kOrdinaryTravelAcross = 8;
// What the ordinary glyph costs on a destination of `width` by `height`
// pixels: its fills' edges and closing edges, segments of any count the file
// limits allow, and the band walk of curves. Its At(1) is the budget there.
DrawEstimate OrdinaryGlyphOn(double width, double height);
double DrawBudget(double width, double height);

// The cells walked again band after band on a destination: for every edge,
// its cells times the bands it reaches into, a band holding
// kCellsPerBand cells of rows as crowded as the destination's on average.
// Curves count as the rasterizer flattens them: in pieces a few pixels
// from their chords.
class BandWalk {
public:
    // `cells`: what the picture costs there; `rows`: the destination's
    // height in pixels; `region`: the picture's drawn region.
    BandWalk(const Affine& toDest, double cells, double rows, const RectD& region);
    // Each shape's edges count once for a fill and twice for a stroke's
    // outline (both sides); a figure of a fill closes on its start.
    void BeginShape(bool filled, bool stroked);
    // A segment of the verb with its points (none for a close), in double or
    // single precision.
    template <typename Point>
    void Segment(Path::Verb verb, const Point* p);
    // The cells walked again, all shapes so far.
    double Cells();

private:
    void MoveTo(PointD p);
    void LineTo(PointD p);
    void CubicTo(PointD c1, PointD c2, PointD p);
    void Close();
    // An edge `across` columns and `rows` rows long on the destination,
    // walked `times`, flattened into `pieces`.
    void AddEdge(double across, double rows, double times, double pieces);
    void EndFigure();
    Affine toDest_;
    PointD most_;  // the longest edge drawn, on each axis of the destination
    double bandsPerRow_;
    double fillTimes_ = 0, strokeTimes_ = 0;
    PointD start_, current_;
    bool open_ = false;
    double sum_ = 0;
};
inline constexpr double kCellsPerBand = 256;

template <typename Point>
void BandWalk::Segment(Path::Verb verb, const Point* p) {
    auto at = [p](int k) { return PointD{p[k].x, p[k].y}; };
    switch (verb) {
    case Path::Verb::Move: MoveTo(at(0)); break;
    case Path::Verb::Line: LineTo(at(0)); break;
    case Path::Verb::Cubic: CubicTo(at(0), at(1), at(2)); break;
    case Path::Verb::Close: Close(); break;
    }
}

// The band walk of the picture's shapes.
double BandWalkOf(const Picture& picture, const Affine& toDest, double cells, double rows);

// What drawing bitmaps costs, in cells: every pixel they cover on the
// destination, at most all of it for each, and the source pixel read for
// it. It shrinks with the square of the resolution.
inline constexpr double kCellsPerBitmapPixel = 2;
double BitmapCells(double coveredPixels, double bitmaps, double width, double height);
// The area a bitmap covers in the picture's units, within `region`.
double CoveredArea(const PlacedBitmap& bitmap, const RectD& region);

// The model's reading of a DrawCost.
class DrawModel {
public:
    // The cells on the destination `toDest` maps onto.
    static double CellsOn(const DrawCost& cost, const Affine& toDest);
    // Of those, the cells per unit of the destination's scale on each axis.
    static PointD Travel(const DrawCost& cost) { return cost.travel_; }
    // What the picture costs drawn with the curves of its pens that are not
    // cosmetic flattened for `toDest` (CurvesFlattenedUnderPens).
    static DrawCost FlattenedFor(const Picture& picture, const Affine& toDest) { return {picture, &toDest}; }
    // The estimate on a destination of `width` by `height` pixels, its band
    // walk taken from `walkOf(cells)` only where it could matter.
    template <typename WalkOf>
    static DrawEstimate EstimateOf(const DrawCost& cost, const Affine& toDest, double width, double height,
                                   WalkOf&& walkOf);

private:
    static bool WithinBudgetWhateverItsWalk(double cells, double width, double height);
};

template <typename WalkOf>
DrawEstimate DrawModel::EstimateOf(const DrawCost& cost, const Affine& toDest, double width, double height,
                                   WalkOf&& walkOf) {
    const double cells = CellsOn(cost, toDest);
    const double walk = WithinBudgetWhateverItsWalk(cells, width, height) ? 0 : walkOf(cells);
    return {cost.fixed_, cells - cost.fixed_, walk, std::abs(width), std::max(std::abs(height), 1.0),
            BitmapCells(cost.bitmapArea_ * std::abs(toDest.m11 * toDest.m22 - toDest.m12 * toDest.m21), cost.bitmaps_,
                        width, height)};
}

// The share of the resolution at which the estimate meets the budget: 1
// within it, less past it.
double ResolutionWithin(const DrawEstimate& estimate, double budget);

// The picture with the curves of its pens that are not cosmetic flattened
// into lines as `toDest` maps them, at most a few each; a shape filled and
// stroked keeps its curves in the fill.
Picture CurvesFlattenedUnderPens(const Picture& picture, const Affine& toDest);

// What the model estimates drawing the picture into `dest` costs, all of it
// shown, as the surface draws it: whole, or reduced.
double EstimatedCells(const Picture& picture, const RectF& dest);

}  // namespace platform::gfx
