#pragma once
// Draws a picture's shapes into a reduced image, its pens narrower there
// than a pixel filled as their outlines.

#include <QPainter>

#include <cstddef>

#include "platform/gfx/qt/qpainter_canvas.h"
#include "platform/gfx/shapes.h"
#include "platform/gfx/stroke_runs.h"

namespace platform::gfx {

// Draws shapes into an image at a share `resolution` of the destination's
// resolution (a cosmetic pen is a pixel of the destination). Qt draws a pen
// at most a pixel wide as a full pixel, so thin lines would grow into
// blocks; such a pen is instead filled as its outline at its own width,
// which the rasterizer covers by its area, and where its segments overlap
// they ink once, as on the destination. A segment drawn again along the
// same points is left out: it adds nothing to the outline, and thousands of
// edges piled on one row overflow the rasterizer's coverage.
//
// A long stroke under a wider pen is drawn in runs (stroke_runs.h), so that
// the drawing's cap can stop it part way: drawn whole, Qt offsets and fills
// it in one step, seconds under a wide pen at the floor's resolution.
class ThinStrokesAsOutlines : public ShapeCanvas {
public:
    // The most segments of a run.
    static constexpr size_t kSegmentsPerRun = kSegmentsPerStrokeRun;

    ThinStrokesAsOutlines(QPainter& painter, QtClips& clips, double resolution)
        : canvas_(painter, clips), resolution_(resolution) {}
    void DrawShape(const Shape& shape, const Affine& toImage) override;

private:
    void DrawThin(const Shape& shape, const Affine& toImage);
    void DrawInRuns(const Shape& shape, const Affine& toImage);
    // The stroke's width in pixels of the image, on its wider axis.
    double WidthOn(const Stroke& s, const Affine& toImage) const;
    QPainterCanvas canvas_;
    double resolution_;
};

}  // namespace platform::gfx
