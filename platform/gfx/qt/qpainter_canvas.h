#pragma once
// Draws picture shapes with a QPainter (Qt back end), and the conversions
// of paths, colours, pens and transforms to Qt's.

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <memory>

#include "platform/gfx/qt/qt_clip.h"
#include "platform/gfx/shapes.h"

class QPainter;

namespace platform::gfx {

QPainterPath ToQPath(const Path& path, FillRule rule);
// Adds one segment of a path, its points `p` of any point type with x and y.
template <typename Point>
void AddSegment(QPainterPath& q, Path::Verb verb, const Point* p) {
    switch (verb) {
    case Path::Verb::Move: q.moveTo(p[0].x, p[0].y); break;
    case Path::Verb::Line: q.lineTo(p[0].x, p[0].y); break;
    case Path::Verb::Cubic: q.cubicTo(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y); break;
    case Path::Verb::Close: q.closeSubpath(); break;
    }
}
QColor ToQColor(Color color);
QPen ToQPen(const Stroke& stroke);
QTransform ToQTransform(const Affine& t);
// Draws the bitmap through its placement and `toCanvas`, blended as it asks.
void DrawBitmap(QPainter& painter, const PlacedBitmap& bitmap, const QTransform& toCanvas);

// Draws each shape under its clip, set only when the next shape's differs.
class QPainterCanvas : public ShapeCanvas {
public:
    // Clips worked out in `clips`, kept with the picture for its next draws.
    QPainterCanvas(QPainter& painter, ClipAreas& clips) : painter_(painter), clipSetter_(painter, clips) {}
    // Clips worked out for this canvas alone, their areas uncut.
    explicit QPainterCanvas(QPainter& painter);
    void DrawShape(const Shape& shape, const Affine& toCanvas) override;

private:
    QPainter& painter_;
    std::unique_ptr<ClipAreas> own_;
    ClipSetter clipSetter_;
};

}  // namespace platform::gfx
