#include "platform/gfx/qt/qpainter_canvas.h"

#include <QPainter>
#include <QImage>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "platform/gfx/draw_meter.h"
#include "platform/gfx/qt/qt_path.h"

namespace platform::gfx {

namespace {

// Qt refuses a pen width of 2^15 or more, judged in the pen's own units
// whatever the painter's transform: it leaves the pen one unit wide and
// prints a warning. A wider pen is handed over this wide instead.
constexpr double kWidestQtPen = 32767;

QPainter::CompositionMode CompositionOf(BitmapBlend blend) {
    switch (blend) {
    case BitmapBlend::Multiply: return QPainter::CompositionMode_Multiply;
    case BitmapBlend::Screen: return QPainter::CompositionMode_Screen;
    case BitmapBlend::Difference: return QPainter::CompositionMode_Difference;
    case BitmapBlend::Over: break;
    }
    return QPainter::CompositionMode_SourceOver;
}

// Qt draws an image stretched exactly while it covers at most this many
// device pixels across and down.
constexpr double kQtMostImagePixels = 32767;

// The part of the image the device shows, sampled at each device pixel's
// centre: however far it is stretched, the work is the pixels shown.
void DrawSampled(QPainter& painter, const QImage& image, const QTransform& toDevice) {
    constexpr double kHalf = 0.5;
    const QRect device(0, 0, painter.device()->width(), painter.device()->height());
    const QRect shown = toDevice.mapRect(QRectF(image.rect())).intersected(QRectF(device)).toAlignedRect();
    if (shown.isEmpty()) return;
    const QTransform back = toDevice.inverted();
    QImage part(shown.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < shown.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(part.scanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            const QPointF at = back.map(QPointF(shown.x() + x + kHalf, shown.y() + y + kHalf));
            const bool inside = at.x() >= 0 && at.y() >= 0 && at.x() < image.width() && at.y() < image.height();
            row[x] = inside ? image.pixel(int(at.x()), int(at.y())) : 0;
        }
    }
    painter.resetTransform();
    painter.drawImage(shown.topLeft(), part);
}

}  // namespace

// Drawn with its pixels as they are, without copying them, stretched to the
// nearest pixel. Painted over what is below, it follows the painter's own
// composition (a surface may copy its sources).
void DrawBitmap(QPainter& painter, const PlacedBitmap& bitmap, const QTransform& toCanvas) {
    const BitmapPixels& pixels = *bitmap.pixels;
    const QImage image(reinterpret_cast<const uchar*>(pixels.argb.data()), pixels.width, pixels.height,
                       qsizetype(pixels.width) * 4, QImage::Format_ARGB32_Premultiplied);
    const QPainter::CompositionMode composition = painter.compositionMode();
    if (bitmap.blend != BitmapBlend::Over) painter.setCompositionMode(CompositionOf(bitmap.blend));
    const QTransform toDevice = ToQTransform(bitmap.toPicture) * toCanvas;
    const QRectF covered = toDevice.mapRect(QRectF(image.rect()));
    if (covered.width() > kQtMostImagePixels || covered.height() > kQtMostImagePixels) {
        DrawSampled(painter, image, toDevice);
    } else {
        painter.setTransform(toDevice);
        painter.drawImage(QPointF(0, 0), image);
    }
    painter.setCompositionMode(composition);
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
                                                 : Qt::SvgMiterJoin);
    // A miter longer than the limit, in pen widths, is bevelled, as a
    // metafile's is; Qt's plain miter join would draw it cut short instead.
    pen.setMiterLimit(s.miterLimit);
    if (s.dashes.size() >= 2) {
        QList<qreal> pattern(s.dashes.begin(), s.dashes.end());
        if (pattern.size() % 2) pattern.append(pattern);
        pen.setDashPattern(pattern);
    }
    return pen;
}

QPainterCanvas::QPainterCanvas(QPainter& painter)
    : own_(std::make_unique<QtClips>(
          std::make_shared<ClipPlan>(std::vector<Clip>{}, RectD{-HUGE_VAL, -HUGE_VAL, HUGE_VAL, HUGE_VAL}))),
      clipSetter_(painter, *own_) {}

void QPainterCanvas::DrawShape(const Shape& shape, const Affine& t) {
    const QTransform toCanvas = ToQTransform(t);
    clipSetter_.Set(shape.clip, toCanvas);
    // A clip whose setting stopped part way is no clip to draw under.
    if (DrawingStopped()) return;
    const QPainterPath path = ToQPath(shape.path, shape.fill ? shape.fill->rule : FillRule::EvenOdd);
    const std::optional<QPen> pen = shape.stroke ? std::optional(ToQPen(*shape.stroke)) : std::nullopt;
    const InkBox ink = shape.bitmap ? InkBox{} : InkOf(path, pen ? &*pen : nullptr);
    clipSetter_.Paint(ink, [&](QPainter& painter) {
        if (shape.fill) painter.fillPath(path, ToQColor(shape.fill->color));
        if (pen) painter.strokePath(path, *pen);
        if (shape.bitmap) DrawBitmap(painter, *shape.bitmap, painter.transform());
    });
}

}  // namespace platform::gfx
