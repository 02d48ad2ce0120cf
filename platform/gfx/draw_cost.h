#pragma once
// What drawing a picture costs an antialiasing scanline rasterizer (Qt's) on
// a destination, counted from above in cells: a cell for every row and every
// column an edge crosses, and a few for every segment, figure and dash. A
// fill's edges are its figures, each closed by an edge no longer than its
// box; a stroke's are its outline: the path on both sides, and a few pen
// widths across for every segment and dash (joins and caps).
//
// The rasterizer keeps the cells of a band of rows at a time, a few hundred
// cells, and walks every edge that reaches into a band whole for each band:
// long edges across crowded rows are walked again and again (BandWalk).

#include "platform/base/geometry.h"
#include "platform/gfx/picture.h"

namespace platform::gfx {

struct DrawCost {
    // Cells per unit of the destination's scale along each axis of the picture.
    PointD travel;
    // Cells whatever the scale.
    double fixed = 0;

    // The cells on the destination `toDest` maps onto.
    double On(const Affine& toDest) const;
};

// The cost of drawing the picture as Picture::Draw hands it on.
DrawCost CostOf(const Picture& picture);

// The cells walked again band after band on a destination: for every edge,
// its cells times the bands it reaches into, a band holding
// kCellsPerBand cells of rows as crowded as the destination's on average.
// Curves count as the rasterizer flattens them: in pieces a few pixels
// from their chords.
class BandWalk {
public:
    // `cells`: what the picture costs there (DrawCost::On); `rows`: the
    // destination's height in pixels; `region`: the picture's drawn region.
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

// How far an ordinary glyph's edges travel on each axis, in its extent on
// that axis: real pens, drawn with curves, travel a few to a few dozen.
inline constexpr double kOrdinaryTravel = 64;
// The cells (and band walks) a destination of `width` by `height` pixels
// allows: what an ordinary glyph's edges cost there, with room for fills'
// closing edges, a glyph's segments of any count the file limits allow and
// the band walk of curves.
double DrawBudget(double width, double height);
// Whether any picture costing `cells` on a destination of that size draws
// within its budget, whatever its band walk.
bool WithinBudgetWhateverItsWalk(double cells, double width, double height);

// The work of drawing a picture on a destination, as it shrinks with the
// resolution: the cells, the band walk, and for every cell the search for
// its place among the cells of its row (the rasterizer keeps a row's cells
// in a list by column).
struct DrawEstimate {
    double fixed = 0;   // cells whatever the scale
    double scaled = 0;  // cells at the full resolution that shrink with it
    double walk = 0;    // BandWalk at the full resolution
    double width = 0, rows = 1;  // the destination's, in pixels

    // At a share `f` of the full resolution: band walks shrink at least
    // with its power 1.5 (curves are flattened into fewer pieces as they
    // shrink), a row's list with the row's pixels.
    double At(double f) const;
};
DrawEstimate EstimateOf(const DrawCost& cost, const Affine& toDest, double walk, double width, double height);

// The share of the destination's resolution at which the estimate meets
// the budget: 1 within it, less past it.
double ResolutionWithin(const DrawEstimate& estimate, double budget);

// The share of `dest`'s resolution to draw a picture of that cost at, its
// band walk taken from `walkOf(cells)` only where it could matter: 1 within
// the destination's budget.
template <typename WalkOf>
double DrawResolution(const DrawCost& cost, const Affine& toDest, const RectF& dest, WalkOf&& walkOf) {
    const double cells = cost.On(toDest);
    const double walk = WithinBudgetWhateverItsWalk(cells, dest.width, dest.height) ? 0 : walkOf(cells);
    return ResolutionWithin(EstimateOf(cost, toDest, walk, dest.width, dest.height), DrawBudget(dest.width, dest.height));
}
// The same for a played picture.
double DrawResolution(const Picture& picture, const RectF& dest);

}  // namespace platform::gfx
