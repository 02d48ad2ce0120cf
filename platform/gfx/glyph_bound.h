#pragma once
// How much work one glyph's drawing may take, and one paint's, in the cost
// model's cells (draw_model.h).
//
// A glyph picture draws whole, at full resolution, where the model charges
// it no more than its budget on the destination (the ordinary glyph's cost
// there); past it, at the share of the resolution at which it fits, never
// below the floor (LeastResolution). Its drawing is bounded at
// kBoundOverBudget times the budget (draw_meter.h), so the budget never
// admits more work than the bound allows; a drawing past its bound is drawn
// again at half the share, down to the floor, which is drawn whole whatever
// it counts.
//
// An export, whose user waits under the busy cursor, allows each glyph
// kExportAllowance times the budget (ScopedGlyphAllowance).
//
// A paint of the canvas has a share of its own (PaintShare): a glyph whose
// drawing the share left cannot cover is drawn at the floor first, and the
// paint asks for another when the window is idle, in which it is drawn as
// it should be; what was drawn is kept with the glyph, so that each idle
// paint goes further.

#include <cstddef>

namespace platform::gfx {

inline constexpr double kBoundOverBudget = 2;
inline constexpr double kExportAllowance = 4;
// A glyph charged at most this share of its budget is drawn straight onto
// the surface, unmetered: its count could not reach its bound.
inline constexpr double kDirectShareOfBudget = 1.0 / 8;
// A paint's share: 0.1 to 0.3 s of Qt's drawing at the stand-in glyphs'
// pace (see the README's table of the charge).
inline constexpr double kPaintShareCells = 8e6;

// The budget of a glyph drawn on `width` by `height` pixels: DrawBudget
// times the allowance on this thread.
double GlyphBudget(double width, double height);
// Its bound: kBoundOverBudget times its budget.
double GlyphBound(double width, double height);

// While it lives, glyphs drawn on this thread are allowed `times` the
// budget they were allowed before.
class ScopedGlyphAllowance {
public:
    explicit ScopedGlyphAllowance(double times);
    ~ScopedGlyphAllowance();
    ScopedGlyphAllowance(const ScopedGlyphAllowance&) = delete;
    ScopedGlyphAllowance& operator=(const ScopedGlyphAllowance&) = delete;

private:
    double previous_;
};

// One paint's share of work on this thread, while it lives.
class PaintShare {
public:
    explicit PaintShare(double cells = kPaintShareCells);
    ~PaintShare();
    PaintShare(const PaintShare&) = delete;
    PaintShare& operator=(const PaintShare&) = delete;
    // Whether a glyph was drawn coarser for want of share, so that another
    // paint would draw it better.
    bool LeftToRefine() const { return leftToRefine_ > 0; }
    double Taken() const { return taken_; }

private:
    friend bool TakePaintShare(double cells);
    friend void ChargePaintShare(double cells);
    friend void NoteLeftToRefine();
    double cells_;
    double taken_ = 0;
    bool tookAny_ = false;
    size_t leftToRefine_ = 0;
    PaintShare* outer_;
};

// Takes `cells` of the paint's share for a glyph's drawing, where what is
// left covers them or none was taken before; whether it did. Outside a
// paint, always.
bool TakePaintShare(double cells);
// Takes `cells` whether or not they are left: work done whatever the share.
void ChargePaintShare(double cells);
// Notes that a glyph was drawn coarser for want of the paint's share.
void NoteLeftToRefine();

}  // namespace platform::gfx
