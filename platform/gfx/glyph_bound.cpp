/*
 * Keeps two values per thread: a multiplier on every glyph's budget and the innermost live
 * PaintShare. Each scoped object swaps its value in when built and puts the previous one back when
 * destroyed, so they nest but must end in reverse order. TakePaintShare, ChargePaintShare and
 * NoteLeftToRefine act on the innermost paint; outside any paint they do nothing, and a take
 * always succeeds.
 */
#include "platform/gfx/glyph_bound.h"

#include <utility>

#include "platform/gfx/draw_model.h"

namespace platform::gfx {

namespace {

double& AllowanceOnThisThread() {
    thread_local double allowance = 1;
    return allowance;
}

PaintShare*& PaintOnThisThread() {
    thread_local PaintShare* paint = nullptr;
    return paint;
}

}  // namespace

double GlyphBudget(double width, double height) { return AllowanceOnThisThread() * DrawBudget(width, height); }

double GlyphBound(double width, double height) { return kBoundOverBudget * GlyphBudget(width, height); }

ScopedGlyphAllowance::ScopedGlyphAllowance(double times)
    : previous_(std::exchange(AllowanceOnThisThread(), AllowanceOnThisThread() * times)) {}

ScopedGlyphAllowance::~ScopedGlyphAllowance() { AllowanceOnThisThread() = previous_; }

PaintShare::PaintShare(double cells) : cells_(cells), outer_(std::exchange(PaintOnThisThread(), this)) {}

PaintShare::~PaintShare() { PaintOnThisThread() = outer_; }

bool TakePaintShare(double cells) {
    PaintShare* paint = PaintOnThisThread();
    if (!paint) return true;
    // The first always goes: each paint draws at least one glyph as it should.
    if (paint->tookAny_ && paint->taken_ + cells > paint->cells_) return false;
    // With 8e6 cells and 5e6 taken, a later 4e6 request is refused, while a first request of 10e6
    // is still taken and leaves taken_ past cells_.
    paint->tookAny_ = true;
    paint->taken_ += cells;
    return true;
}

void ChargePaintShare(double cells) {
    if (PaintShare* paint = PaintOnThisThread()) paint->taken_ += cells;
}

void NoteLeftToRefine() {
    if (PaintShare* paint = PaintOnThisThread()) ++paint->leftToRefine_;
}

}  // namespace platform::gfx
