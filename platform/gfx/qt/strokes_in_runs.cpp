/*
 * Wraps a QPainterCanvas so that a stroke along a long path is drawn run by run, with
 * DrawingStopped checked before each run, after the fill has been painted once, whole.
 */
#include "platform/gfx/qt/strokes_in_runs.h"

#include <utility>

#include "platform/gfx/draw_meter.h"
#include "platform/gfx/stroke_runs.h"

namespace platform::gfx {

void StrokesInRuns::DrawShape(const Shape& shape, const Affine& toCanvas) {
    if (!shape.stroke || !DrawnInRuns(shape.path)) return canvas_.DrawShape(shape, toCanvas);
    if (shape.fill) canvas_.DrawShape({shape.path, shape.fill, std::nullopt, shape.clip}, toCanvas);
    // Figures are cut only for solid pens, because a dash pattern would restart with each piece.
    for (Path& run : StrokeRuns(shape.path, kSegmentsPerStrokeRun, shape.stroke->dashes.empty())) {
        if (DrawingStopped()) return;
        canvas_.DrawShape({std::move(run), std::nullopt, shape.stroke, shape.clip}, toCanvas);
    }
}

}  // namespace platform::gfx
