#pragma once
// The drawing-cost model behind draw_cost.h, for its own sources, the
// compact picture, tests and benchmarks.
//
// What drawing a picture costs an antialiasing scanline rasterizer (Qt's)
// on a destination is counted from above in cells: a cell for every row and
// every column an edge crosses, and a few for every segment, figure and
// dash. A fill's edges are its figures, each closed by an edge no longer
// than its box; a stroke's are its outline: the path on both sides, and a
// few pen widths across for every segment and dash (joins and caps). A pen
// at most a pixel wide on the destination is drawn by Qt's cosmetic
// stroker, a pixel wide; a wider one is offset by its stroker first, which
// costs a share of work for every curve it follows, more the wider the pen
// is against the curve (StrokerCellsOfCurve). Qt flattens the curves of
// fills and of those pens' outlines (their offsets, round joins and caps)
// in the picture's own units, which costs more the more pixels a unit is
// (CellsOfUserCurve). Past the budget those curves are flattened into a few
// lines first (CurvesFlattenedUnderPens), which costs the stroker a join
// each.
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
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/gfx/clip_cost.h"
#include "platform/gfx/flatten.h"
#include "platform/gfx/picture.h"

namespace platform::gfx {

// Past the budget a pen's curves are flattened into at most this many
// lines each, which the stroker joins at a few cells each.
inline constexpr int kMostFlatPiecesUnderPens = 16;

// What drawing a picture costs, summed once from its shapes; only the model
// reads it.
class DrawCost {
public:
    DrawCost() = default;
    // On any destination, its pens' patterns counted in their own units (a
    // compact picture's pens are solid).
    explicit DrawCost(const Picture& picture);
    // As Draw draws the picture on `toDest`, its dashes as drawn there; with
    // the curves of its pens flattened for `toDest` when `flattened`
    // (CurvesFlattenedUnderPens).
    DrawCost(const Picture& picture, const Affine& toDest, bool flattened);

private:
    friend class DrawModel;
    friend class FlattenedCost;
    friend double CellsOfShapeOn(const Picture&, const Shape&, const DrawnStroke*, const Affine&, double, double);
    // What the strokes of a pen that is not cosmetic cost, drawn wider than a
    // pixel (by Qt's stroker) and at most a pixel wide (by its cosmetic one).
    struct PenCost {
        double width = 0;  // in the picture's units
        PointD wideTravel, thinTravel;
        double wideFixed = 0, thinFixed = 0;
        double stroker = 0;  // of wideFixed, the stroker's work on curves
        double curves = 0;   // the curves of its outline Qt flattens (CellsOfUserCurve)
    };
    void Add(const Picture& picture, const Affine* toDest);
    // A shape with finite points, its stroke as drawn. With `flattenedFor`,
    // the curves of a pen that is not cosmetic are flattened for it;
    // `deferLines` leaves out the lines they make (AddFlatLines adds them).
    void AddShape(const Shape& shape, PointD most, const std::optional<DrawnStroke>& drawn,
                  const Affine* flattenedFor, bool deferLines = false);
    // The lines a pen `width` wide draws besides those added with its shape.
    void AddFlatLines(double width, double lines);
    void AddBitmap(const PlacedBitmap& bitmap, const RectD& region);
    void AddClips(const Picture& picture, PointD most);
    // What the strokes of a pen `width` wide cost whose outline's edges
    // travel `edges`, along `outline` segments and figures, `smooth` of them
    // going on smoothly, with `dashes` dashes and `stroker` cells of its
    // stroker's work.
    // The outline has `curves` curves besides the caps of its dashes.
    static PenCost PenOf(double width, PointD edges, double outline, double smooth, double dashes, double stroker,
                         double curves);
    void AddPen(const PenCost& pen);
    PointD travel_;     // fills and cosmetic pens: cells per unit of the destination's scale, on each axis
    double fixed_ = 0;  // cells whatever the scale
    double curves_ = 0;  // of fills, which Qt flattens (CellsOfUserCurve)
    std::vector<PenCost> pens_;
    // Bitmaps: the area they cover in the picture's units, and how many.
    double bitmapArea_ = 0;
    double bitmaps_ = 0;
    // Clips on pixels: the shapes drawn under them, whose walk is counted
    // on each destination (PixelClipWorkOn), and what rasterizing each of
    // the plan's areas costs.
    struct PixelClips {
        std::shared_ptr<ClipPlan> plan;
        std::vector<ShapeUnderMask> shapes;
        std::shared_ptr<ClipAreaCosts> areas;
    };
    std::shared_ptr<const PixelClips> pixelClips_;
};

// What a picture costs drawn through `toDest` scaled by any share of the
// resolution, the curves of its pens that are not cosmetic flattened for
// the share (CurvesFlattenedUnderPens): summed once but for what changes
// with the share, the lines those curves make and the dashes drawn. A
// search over resolutions asks it again and again.
class FlattenedCost {
public:
    FlattenedCost(const Picture& picture, const Affine& toDest);
    // As DrawCost(picture, Scaled(toDest, share), true) counts it.
    DrawCost At(double share) const;
    // `cellsOf(cost)` of that cost (cells grow with a pen's lines); where
    // their bounds, every run of a pen's segments a line or every piece of
    // every curve one, lie on one side of `limit`, those bounds' instead.
    template <typename CellsOf>
    double CellsAt(double share, double limit, CellsOf&& cellsOf) const;

private:
    struct Flattened {
        size_t shape;
        double width;  // its pen's, as drawn
    };
    struct PenLines {
        double width;
        FlatSegmentBounds lines;
    };
    // fixed_ and the shapes under dashed pens.
    DrawCost Shared(double share) const;
    DrawCost WithLines(DrawCost cost, double share) const;
    const Picture& picture_;
    Affine toDest_;
    DrawCost fixed_;                    // all but what changes with the share
    std::vector<Flattened> flattened_;  // solid pens' shapes, their lines left out
    std::vector<PenLines> bounds_;      // of those lines, by pen
    std::vector<size_t> dashed_;        // shapes under dashed pens, left out whole
};

template <typename CellsOf>
double FlattenedCost::CellsAt(double share, double limit, CellsOf&& cellsOf) const {
    const DrawCost shared = Shared(share);
    if (!(limit < HUGE_VAL)) return cellsOf(WithLines(shared, share));
    DrawCost least = shared, most = shared;
    for (const PenLines& pen : bounds_) {
        least.AddFlatLines(pen.width, pen.lines.Least());
        most.AddFlatLines(pen.width, pen.lines.MostAt(share, kMostFlatPiecesUnderPens));
    }
    if (const double cells = cellsOf(least); cells > limit) return cells;
    if (const double cells = cellsOf(most); cells <= limit) return cells;
    return cellsOf(WithLines(shared, share));
}

// The work of drawing a picture on a destination: the cells, the band walk,
// and for every cell the search for its place among the cells of its row
// (the rasterizer keeps a row's cells in a list by column).
struct DrawEstimate {
    double fixed = 0;   // cells whatever the scale
    double scaled = 0;  // cells that grow with the scale
    double walk = 0;    // BandWalk
    double width = 0, rows = 1;  // the destination's, in pixels
    double bitmapCells = 0;      // BitmapCells
    double maskCells = 0;        // clips on pixels: kCellsPerMaskPixel a mask pixel worked
    // The search of each cell's place in its row, each shape's cells among
    // those of its own rows (BandCells), where known; else the picture's
    // cells among its rows' on average.
    double rowSearch = HUGE_VAL;

    double Cells() const;
};

// How far the ordinary glyph's edges travel up and down, in its height,
// and across, in its width: real pens, drawn with curves, travel a few to a
// few dozen heights (the stand-in glyphs at most 5.2 on either axis); a
// glyph sweeping across its whole width dozens of times is none.
inline constexpr double kOrdinaryTravel = 64;
inline constexpr double kOrdinaryTravelAcross = 8;
// What the ordinary glyph costs on a destination of `width` by `height`
// pixels: its fills' edges and closing edges, segments of any count the file
// limits allow, and the band walk of curves. Its Cells() is the budget there.
DrawEstimate OrdinaryGlyphOn(double width, double height);
double DrawBudget(double width, double height);

// What Qt's stroker does for a curve it offsets under a pen `width` wide
// (drawn wider than a pixel), the curve's control points spanning `extent`
// on their longer axis, in cells: a share for the curve, and more as the
// pen grows wide against it, up to a bound.
double StrokerCellsOfCurve(double width, double extent);
// How many times as wide as a curve's extent a pen is, up to a bound.
double WidthsAgainstCurve(double width, double extent);
// What Qt does for a curve it flattens in the picture's own units, a fill's
// or one of the outline its stroker makes for a pen wider than a pixel, on
// a destination `scale` pixels a unit: cells that grow faster than the
// curve's pixels (draw_model.cpp says why).
double CellsOfUserCurve(double scale);

// The cells walked again band after band on a destination: for every edge,
// its cells times the bands it reaches into, a band holding
// kCellsPerBand cells of rows as crowded as the destination's on average,
// or, where that is less, as its own shape's rows: each shape and each
// clip area set is rasterized on its own. Curves count as the rasterizer
// flattens them: in pieces a few pixels from their chords.
// The band walk of a picture on a destination, and the search of each
// cell's place among the cells of its row, each shape's among its own.
struct BandCells {
    double walk = 0;
    double rowSearch = HUGE_VAL;
};

// The edges a band walk met on a destination, shape by shape: enough to
// count the walk there and on the destination scaled by any share.
struct WalkedShapes {
    struct Edge {
        double cells;     // walked in a band a row high
        double offChord;  // of its curve, 0 for a line (OffChord)
    };
    struct Shape {
        double cells, rows;  // its edges' cells and the rows it spans
        double times;        // it is rasterized (a clip area set again)
        size_t edgeEnd;      // its edges end here, of `edges`
    };
    std::vector<Edge> edges;
    std::vector<Shape> shapes;
    double width = 0;  // the widest row, in pixels
    // The walk and the row search on the destination scaled by `share`, a
    // band holding the rows of `pooledBandsPerRow` or of each shape's own
    // rows, whichever walks less.
    BandCells At(double share, double pooledBandsPerRow) const;
};

// The cells walked again band after band on a destination: for every edge,
// its cells times the bands it reaches into, a band holding
// kCellsPerBand cells of rows as crowded as the destination's on average,
// or, where that walks less, as its own shape's rows: each shape and each
// clip area set is rasterized on its own. Curves count as the rasterizer
// flattens them: in pieces a few pixels from their chords.
class BandWalk {
public:
    // `cells`: what the picture costs there; `rows`: the destination's
    // height in pixels; `region`: the picture's drawn region.
    BandWalk(const Affine& toDest, double cells, double rows, const RectD& region);
    // Each shape's edges count once for a fill and twice for a stroke's
    // outline (both sides); a figure of a fill closes on its start.
    void BeginShape(bool filled, bool stroked);
    // A clip's area moved by `offset`, rasterized as a fill is `times` times.
    void AddClipArea(const Path& area, PointD offset, double times);
    // Clip areas are cut to the device they are set on, `size` pixels and
    // one round it: their edges span no more.
    void CutClipsTo(PointD size);
    // The shape's segments, as a path takes them (ReplaySegment).
    void MoveTo(PointD p);
    void LineTo(PointD p);
    void CubicTo(PointD c1, PointD c2, PointD p);
    void Close();
    // The cells walked again, all shapes so far, and their row search.
    BandCells Cells();

private:
    friend class ScaledBandWalk;
    // An edge `across` columns and `rows` rows long on the destination,
    // walked `times`, a curve `offChord` off its chord there.
    void AddEdge(double across, double rows, double times, double offChord = 0);
    void EndFigure();
    void EndShape();
    // The point, its row taken into the shape's rows.
    PointD Reached(PointD p);
    Affine toDest_;
    PointD most_;  // the longest edge drawn, on each axis of the destination
    PointD clipMost_;  // the same of a clip area
    double bandsPerRow_;
    double fillTimes_ = 0, strokeTimes_ = 0, layers_ = 1;
    bool inClip_ = false;
    PointD start_, current_;
    bool open_ = false;
    WalkedShapes walked_;
    // Of the shape being walked: its edges' cells and its rows.
    double shapeCells_ = 0;
    double top_ = HUGE_VAL, bottom_ = -HUGE_VAL;
};
inline constexpr double kCellsPerBand = 256;

// The band walk of a picture on a destination scaled by any share of its
// resolution, its edges kept once: a search over resolutions asks it again
// and again.
class ScaledBandWalk {
public:
    // Its clips are set on a device `shown` pixels large on `toDest` (and
    // scaled with it).
    ScaledBandWalk(const Picture& picture, const Affine& toDest, PointD shown);
    // As BandWalkOf counts it on `toDest` scaled by `share`, with `cells`
    // there and `rows` rows.
    BandCells At(double share, double cells, double rows) const;

private:
    WalkedShapes walked_;
};

// The band walk of the picture's shapes; with `clipsCutTo`, its clips are
// set on a device that many pixels large (BandWalk::CutClipsTo).
BandCells BandWalkOf(const Picture& picture, const Affine& toDest, double cells, double rows,
                  std::optional<PointD> clipsCutTo = std::nullopt);

// What drawing bitmaps costs, in cells: every pixel they cover on the
// destination, at most all of it for each, and the source pixel read for
// it.
inline constexpr double kCellsPerBitmapPixel = 2;
// What combining a pixel of two coverage masks, or drawing a pixel under
// one, costs against a cell; and a pair of segments a path boolean tests.
inline constexpr double kCellsPerMaskPixel = 0.25;
// A pixel drawn under a mask is copied twice, drawn on, blended channel by
// channel and written back, each by a call into Qt's image code: measured
// on the clip files that fill under a mask again and again, the work of
// about this many mask pixels.
inline constexpr double kMaskPixelsPerPatchPixel = 32;
inline constexpr double kCellsPerCrossedPair = 8;
double BitmapCells(double coveredPixels, double bitmaps, double width, double height);
// The area a bitmap covers in the picture's units, within `region`.
double CoveredArea(const PlacedBitmap& bitmap, const RectD& region);

// The model's reading of a DrawCost.
class DrawModel {
public:
    // The cells on the destination `toDest` maps onto.
    static double CellsOn(const DrawCost& cost, const Affine& toDest);
    // The estimate on a destination of `width` by `height` pixels, its band
    // walk taken from `walkOf(cells)` only where it could matter.
    template <typename WalkOf>
    static DrawEstimate EstimateOf(const DrawCost& cost, const Affine& toDest, double width, double height,
                                   WalkOf&& walkOf);

private:
    // The travel behind the cells is seen from outside only through them; a
    // test reads it through this probe, which nothing else uses.
    friend class DrawModelProbe;
    // The cells per unit of the destination's scale on each axis, the pens
    // drawn wider than a pixel.
    static PointD Travel(const DrawCost& cost);
    // Of the cells, what the stroker does and what flattening curves in the
    // picture's units does, whatever rows they fall in.
    static double StrokerCellsOn(const DrawCost& cost, const Affine& toDest);
    static double UserCurveCellsOfPens(const DrawCost& cost, double penScale);
    // What the clips on pixels do on a destination `width` by `height`
    // pixels: the cells of the areas rasterized, of their segments whatever
    // the scale and of their travel, and of the mask pixels worked.
    struct PixelClipCells {
        double fixed = 0, scaled = 0, masks = 0;
    };
    static PixelClipCells PixelClipCellsOn(const DrawCost& cost, const Affine& toDest, double width, double height);
    static double CellsOn(const DrawCost& cost, const Affine& toDest, const PixelClipCells& pixelClips);
    static bool WithinBudgetWhateverItsWalk(double cells, double width, double height);
};

// The cells the model charges one shape of `picture` drawn through `toDest`
// onto a destination `width` by `height` pixels, as the picture holds it
// (before Draw cuts it to its drawn region), its stroke as drawn there
// (`drawn`, from StrokesAsDrawn on the same transform; none for a shape
// without a stroke): its edges, segments and figures, its pen's outline and
// its stroker's work, a bitmap's pixels. A drawing charges each shape as it
// draws it; the charges of all of a picture's shapes never add up to more
// than the model's estimate of the whole picture there (DrawModel::EstimateOf,
// which adds the band walk, the row search and the clips).
double CellsOfShapeOn(const Picture& picture, const Shape& shape, const DrawnStroke* drawn, const Affine& toDest,
                      double width, double height);

template <typename WalkOf>
DrawEstimate DrawModel::EstimateOf(const DrawCost& cost, const Affine& toDest, double width, double height,
                                   WalkOf&& walkOf) {
    const PixelClipCells pixelClips = PixelClipCellsOn(cost, toDest, width, height);
    const double cells = CellsOn(cost, toDest, pixelClips), stroker = StrokerCellsOn(cost, toDest);
    const BandCells band =
        WithinBudgetWhateverItsWalk(cells - stroker, width, height) ? BandCells{} : walkOf(cells - stroker);
    const double fixed = cost.fixed_ + stroker + pixelClips.fixed;
    return {fixed,
            cells - fixed,
            band.walk,
            std::abs(width),
            std::max(std::abs(height), 1.0),
            BitmapCells(cost.bitmapArea_ * std::abs(toDest.m11 * toDest.m22 - toDest.m12 * toDest.m21), cost.bitmaps_,
                        width, height),
            pixelClips.masks,
            band.rowSearch};
}

// The floor of a reduced drawing on a part shown `width` by `height`
// pixels: the coarser of an eighth of its resolution and 32 pixels across
// its shorter side. Drawn into a pixel or two, a clip inked the whole frame
// or nothing; a letter of 160 pixels keeps 20, in which its strokes show as
// strokes, a pixel of the image blurring over 8 of the destination's. Qt
// fills a shape, and works out a step of a clip, in one go that the
// drawing's cap (draw_meter.h) cannot stop, and that work grows with the
// image's rows and columns: at an eighth, one fill of a hostile glyph took
// a second at 1,000 pixels and ten at 4,000; in 32 pixels it takes a few
// tens of milliseconds at any size. Past the floor, the cap bounds the time.
inline constexpr double kFloorShare = 1.0 / 8;
inline constexpr double kFloorPixels = 32;
inline double LeastResolution(double width, double height) {
    const double shorter = std::min(std::abs(width), std::abs(height));
    return std::min(kFloorShare, kFloorPixels / shorter);
}
// The largest share of the resolution, between `least` and 1, at which
// `cellsAt(share, limit)` meets the budget; where even `least` passes it,
// the largest share that adds no more than the budget to its cost.
// `cellsAt` gives the cells at the share, or where it takes less work, any
// count on the same side of `limit`.
template <typename CellsAt>
double ResolutionWithin(CellsAt&& cellsAt, double budget, double least);

// The picture with the curves of its pens that are not cosmetic flattened
// into lines as `toDest` maps them, at most a few each; a shape filled and
// stroked keeps its curves in the fill.
Picture CurvesFlattenedUnderPens(Picture picture, const Affine& toDest);

// The transform scaled by `k` on the destination.
inline Affine Scaled(const Affine& t, double k) {
    return {t.m11 * k, t.m12 * k, t.m21 * k, t.m22 * k, t.dx * k, t.dy * k};
}

// Halvings of the resolution's power of two in ResolutionWithin's search.
inline constexpr int kResolutionSteps = 12;

template <typename CellsAt>
double ResolutionWithin(CellsAt&& cellsAt, double budget, double least) {
    if (!(cellsAt(1.0, budget) > budget)) return 1;
    double atLeast = cellsAt(least, budget);
    if (atLeast > budget) atLeast = cellsAt(least, HUGE_VAL);
    if (!std::isfinite(atLeast)) return least;
    const double allowed = atLeast > budget ? atLeast + budget : budget;
    // Bisected on the share's power of two: a relative precision at every scale.
    double low = std::log2(least), high = 0;
    for (int i = 0; i < kResolutionSteps; ++i) {
        const double mid = (low + high) / 2;
        (cellsAt(std::exp2(mid), allowed) <= allowed ? low : high) = mid;
    }
    return std::exp2(low);
}

}  // namespace platform::gfx
