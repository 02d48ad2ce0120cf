#pragma once
// Draws picture shapes with a QPainter (Qt back end), and the conversions
// of paths, colours, pens and transforms to Qt's.

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include "platform/gfx/shapes.h"

class QPainter;

namespace platform::gfx {

QPainterPath ToQPath(const Path& path, FillRule rule);
QColor ToQColor(Color color);
QPen ToQPen(const Stroke& stroke);
QTransform ToQTransform(const Affine& t);
// Draws the bitmap through its placement and `toCanvas`, blended as it asks.
void DrawBitmap(QPainter& painter, const PlacedBitmap& bitmap, const QTransform& toCanvas);

class QPainterCanvas : public ShapeCanvas {
public:
    explicit QPainterCanvas(QPainter& painter) : painter_(painter) {}
    void DrawShape(const Shape& shape, const Affine& toCanvas) override;

private:
    QPainter& painter_;
};

}  // namespace platform::gfx
