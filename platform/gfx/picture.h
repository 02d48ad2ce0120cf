#pragma once
// A played metafile: its shapes in the metafile's device space and the frame
// that is stretched onto a destination rectangle when it is drawn.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/gfx/shapes.h"

namespace platform::gfx {

// The most entries a dash pattern may have; a longer one draws solid.
inline constexpr size_t kMaxDashEntries = 16;
// The most dashes one drawing of a picture builds, all its strokes together;
// a stroke that would take more than are left draws solid.
inline constexpr size_t kMaxDashesDrawn = 4096;

// Whether the stroke is drawn a pixel wide with its pattern in pixels
// wherever it is drawn: cosmetic and zero-width pens.
inline bool DashesInPixels(const Stroke& s) { return s.cosmetic || s.width == 0; }

// The transform that puts a frame onto `dest`, stretching it.
Affine FrameOnto(const RectD& frame, const RectF& dest);

// How many dashes the stroke makes along the path on the destination, as the
// painter dashes it: a pen that is not cosmetic in the picture's own units
// (its pattern in multiples of its width, whatever the transform), a
// cosmetic one in device pixels, the pattern starting anew at each figure;
// 0 when it is solid.
size_t DashesDrawn(const Path& path, const Stroke& stroke, const Affine& toDest);

class ClipPlan;

struct Picture {
    RectD frame;
    std::vector<Shape> shapes;
    // The plan of the shapes' clips (clip_plan.h), made at the first call,
    // its areas cut to InkReach(), and shared by the compact picture made
    // from this one. An image makes it at load and shares it (ClipPlan::
    // Share), so that any number of threads may draw the picture at once.
    mutable std::shared_ptr<ClipPlan> clipPlan = {};
    std::shared_ptr<ClipPlan> SharedClipPlan() const;

    // The transform that puts the frame onto `dest`.
    Affine FrameTo(const RectF& dest) const;
    // Draws every shape stretched from the frame into `dest`; a bitmap is
    // handed on whole (the canvas draws what the destination shows). What lies beyond
    // a margin of two frames around the frame is cut away, pens are at most a
    // few frames wide, and dashes too fine to show (a period under two
    // pixels along the path), patterns of more than kMaxDashEntries and
    // dashes past kMaxDashesDrawn are drawn solid; every figure and curve is
    // handed on as it is. The drawing stops between shapes when its job
    // says so (draw_meter.h).
    void Draw(ShapeCanvas& canvas, const RectF& dest) const { DrawThrough(canvas, FrameTo(dest)); }
    // The same through the transform that puts the frame onto the destination.
    void DrawThrough(ShapeCanvas& canvas, const Affine& toDest) const;
    // What of the shapes Draw hands on uncut: the frame and a margin of two
    // frames around it.
    RectD DrawnRegion() const;
    // A box holding all the ink Draw may give the shapes on any destination:
    // the drawn region grown by twice the reach of the widest pen (a stroke
    // is cut that far out, and reaches that far from its cut ends), and the
    // bitmaps' boxes.
    RectD InkReach() const;
    // A box holding all the ink Draw gives the shapes, as near as their
    // points tell: each shape's points cut to where Draw cuts them, grown by
    // its pen's reach (PenReach), and the bitmaps' boxes. Cosmetic pens
    // reach a pixel or two beyond it on any destination.
    RectD InkBox() const;
    // The width Draw gives a stroke that is not cosmetic.
    double DrawnWidth(const Stroke& stroke) const;
    // Whether Draw hands the shape to the canvas unchanged, into any
    // destination: it draws no bitmap, its points are finite and within the
    // margin, and its stroke is solid and no wider than the picture allows.
    bool DrawsAsIs(const Shape& shape) const;
    // How far, in pen widths, a stroke's caps and joins reach from its path.
    static constexpr double kPenReachInWidths = 3;
};

// How far a stroke `width` wide reaches from its path: its caps and joins,
// and a miter join as far as its limit lets it.
inline double PenReach(double width, double miterLimit) {
    return std::max(Picture::kPenReachInWidths, miterLimit / 2) * width;
}

}  // namespace platform::gfx
