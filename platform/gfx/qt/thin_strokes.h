#pragma once
// Draws a picture's shapes into a reduced image, its pens narrower there
// than a pixel filled as their outlines.

#include <QPainter>

#include "platform/gfx/qt/strokes_in_runs.h"
#include "platform/gfx/shapes.h"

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
// A long stroke under a wider pen is drawn in runs (StrokesInRuns).
class ThinStrokesAsOutlines : public ShapeCanvas {
public:
    ThinStrokesAsOutlines(QPainter& painter, QtClips& clips, double resolution)
        : canvas_(painter, clips), resolution_(resolution) {}
    void DrawShape(const Shape& shape, const Affine& toImage) override;

private:
    void DrawThin(const Shape& shape, const Affine& toImage);
    // The stroke's width in pixels of the image, on its wider axis.
    double WidthOn(const Stroke& s, const Affine& toImage) const;
    StrokesInRuns canvas_;
    double resolution_;
};

}  // namespace platform::gfx
