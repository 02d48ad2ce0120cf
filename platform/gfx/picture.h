#pragma once
// A played metafile: its shapes in the metafile's device space and the frame
// that is stretched onto a destination rectangle when it is drawn.

#include <cmath>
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

// How far the path travels across (x) and up and down (y): the sums of its
// segments' widths and heights, control polygons for curves, each counted
// at most `mostPerSegment` (the size it is cut to when drawn). Times a
// destination's scale, the columns and rows its edges cross there.
PointD Travel(const Path& path, PointD mostPerSegment = {HUGE_VAL, HUGE_VAL});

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
    // its areas cut to InkReach(): the one plan both the drawing and its
    // cost read, shared by the pictures cut or flattened from this one.
    mutable std::shared_ptr<ClipPlan> clipPlan = {};
    ClipPlan& ClipPlanOf() const;
    std::shared_ptr<ClipPlan> SharedClipPlan() const;

    // The transform that puts the frame onto `dest`.
    Affine FrameTo(const RectF& dest) const;
    // Draws every shape stretched from the frame into `dest`; a bitmap is
    // handed on whole (the canvas draws what the destination shows). What lies beyond
    // a margin of two frames around the frame is cut away, pens are at most a
    // few frames wide, and dashes too fine to show (a period under two
    // pixels along the path), patterns of more than kMaxDashEntries and
    // dashes past kMaxDashesDrawn are drawn solid; every figure and curve is
    // handed on as it is. What that costs a rasterizer is DrawCost's.
    void Draw(ShapeCanvas& canvas, const RectF& dest) const;
    // The picture cut to what reaches `box` (in its own units) when drawn
    // through `toDest`: fills cut at the box, strokes at the box grown by
    // their reach, bitmaps to their pixels that reach it; shapes within it
    // are kept as they are, moved out of a picture about to go.
    Picture PartIn(const RectD& box, const Affine& toDest) const&;
    Picture PartIn(const RectD& box, const Affine& toDest) &&;
    // What of the shapes Draw hands on uncut: the frame and a margin of two
    // frames around it.
    RectD DrawnRegion() const;
    // A box holding all the ink Draw may give the shapes on any destination:
    // the drawn region grown by twice the reach of the widest pen (a stroke
    // is cut that far out, and reaches that far from its cut ends), and the
    // bitmaps' boxes.
    RectD InkReach() const;
    // The width Draw gives a stroke that is not cosmetic.
    double DrawnWidth(const Stroke& stroke) const;
    // Whether Draw hands the shape to the canvas unchanged, into any
    // destination: it draws no bitmap, its points are finite and within the
    // margin, and its stroke is solid and no wider than the picture allows.
    bool DrawsAsIs(const Shape& shape) const;
    // How far, in pen widths, a stroke's caps and joins reach from its path.
    static constexpr double kPenReachInWidths = 3;
};

// A stroke as Draw draws it, and the dashes it makes.
struct DrawnStroke {
    Stroke stroke;
    size_t dashes = 0;
};

// The strokes Draw gives a picture's shapes on a destination, shape by shape.
class StrokesAsDrawn {
public:
    StrokesAsDrawn(const Picture& picture, const Affine& toDest);
    // The stroke of the next shape Draw draws (one with finite points), as
    // drawn: no wider than the picture allows, and solid when its dashes
    // would be too fine to show, its pattern too long, or the drawing's
    // kMaxDashesDrawn used up.
    DrawnStroke Next(const Path& path, const Stroke& stroke);

private:
    Affine toDest_;
    double maxPenWidth_;
    size_t dashesLeft_ = kMaxDashesDrawn;
};

}  // namespace platform::gfx
