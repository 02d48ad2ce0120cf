#pragma once
// Draws a picture's shapes with a QPainter, a long stroke in runs
// (stroke_runs.h) with a check of the drawing's bound (draw_meter.h)
// between them: drawn whole, Qt offsets and fills a stroke in one step,
// seconds under a wide pen, which no check could stop.

#include <QPainter>

#include "platform/gfx/qt/qpainter_canvas.h"
#include "platform/gfx/shapes.h"

namespace platform::gfx {

class StrokesInRuns : public ShapeCanvas {
public:
    StrokesInRuns(QPainter& painter, QtClips& clips) : canvas_(painter, clips) {}
    void DrawShape(const Shape& shape, const Affine& toCanvas) override;

private:
    QPainterCanvas canvas_;
};

}  // namespace platform::gfx
