#pragma once
// Draws picture shapes with a QPainter (Qt back end), and the conversions
// of colours, pens and transforms to Qt's.

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <memory>

#include "platform/gfx/qt/qt_clip.h"
#include "platform/gfx/shapes.h"

class QPainter;

namespace platform::gfx {

QColor ToQColor(Color color);
QPen ToQPen(const Stroke& stroke);
QTransform ToQTransform(const Affine& t);
// Draws the bitmap through its placement and `toCanvas`, blended as it asks.
void DrawBitmap(QPainter& painter, const PlacedBitmap& bitmap, const QTransform& toCanvas);

// Draws each shape under its clip, set only when the next shape's differs.
class QPainterCanvas : public ShapeCanvas {
public:
    // Clips worked out in `clips`, kept with the picture for its next draws.
    QPainterCanvas(QPainter& painter, QtClips& clips) : clipSetter_(painter, clips) {}
    // Clips planned for this canvas alone, their areas uncut.
    explicit QPainterCanvas(QPainter& painter);
    void DrawShape(const Shape& shape, const Affine& toCanvas) override;

private:
    std::unique_ptr<QtClips> own_;
    ClipSetter clipSetter_;
};

}  // namespace platform::gfx
