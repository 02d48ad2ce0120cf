#include "platform/gfx/qt/qpainter_canvas.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace platform::gfx {

namespace {

// Qt refuses a pen width of 2^15 or more, judged in the pen's own units
// whatever the painter's transform: it leaves the pen one unit wide and
// prints a warning. A wider pen is handed over this wide instead.
constexpr double kWidestQtPen = 32767;

}  // namespace

QPainterPath ToQPath(const Path& path, FillRule rule) {
    QPainterPath q;
    q.setFillRule(rule == FillRule::EvenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    const auto& pts = path.Points();
    size_t i = 0;
    for (Path::Verb verb : path.Verbs()) {
        switch (verb) {
        case Path::Verb::Move: q.moveTo(pts[i].x, pts[i].y), i += 1; break;
        case Path::Verb::Line: q.lineTo(pts[i].x, pts[i].y), i += 1; break;
        case Path::Verb::Cubic:
            q.cubicTo(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, pts[i + 2].x, pts[i + 2].y), i += 3;
            break;
        case Path::Verb::Close: q.closeSubpath(); break;
        }
    }
    return q;
}

QColor ToQColor(Color color) { return QColor(color.r, color.g, color.b); }

QTransform ToQTransform(const Affine& t) { return QTransform(t.m11, t.m12, t.m21, t.m22, t.dx, t.dy); }

QPen ToQPen(const Stroke& s) {
    QPen pen(ToQColor(s.color));
    pen.setCosmetic(s.cosmetic);
    pen.setWidthF(s.cosmetic ? 1.0 : std::min(s.width, kWidestQtPen));
    pen.setCapStyle(s.cap == LineCap::Round ? Qt::RoundCap : s.cap == LineCap::Square ? Qt::SquareCap : Qt::FlatCap);
    pen.setJoinStyle(s.join == LineJoin::Round   ? Qt::RoundJoin
                     : s.join == LineJoin::Bevel ? Qt::BevelJoin
                                                 : Qt::MiterJoin);
    pen.setMiterLimit(s.miterLimit / 2);  // Qt measures from the corner
    if (s.dashes.size() >= 2) {
        QList<qreal> pattern(s.dashes.begin(), s.dashes.end());
        if (pattern.size() % 2) pattern.append(pattern);
        pen.setDashPattern(pattern);
    }
    return pen;
}

void QPainterCanvas::DrawShape(const Shape& shape, const Affine& t) {
    const QTransform toCanvas = ToQTransform(t);
    clipSetter_.Set(clips_.Of(shape.clip), toCanvas);
    painter_.setTransform(toCanvas);
    const QPainterPath path = ToQPath(shape.path, shape.fill ? shape.fill->rule : FillRule::EvenOdd);
    if (shape.fill) painter_.fillPath(path, ToQColor(shape.fill->color));
    if (shape.stroke) painter_.strokePath(path, ToQPen(*shape.stroke));
}

}  // namespace platform::gfx
