/*
 * Maps an image's frame onto a destination rectangle and draws it on a QPainter whose device is
 * one tile of a larger target. InkOn gives the box, widened by the spill margin, where the ink can
 * reach; tiles that miss it are skipped. Otherwise the transform is shifted by the tile's origin.
 * A compact picture is then drawn from its cached paths; any other picture is played through a
 * QPainterCanvas with clips of its own.
 */
#include "platform/gfx/qt/exact_drawing.h"

#include <QPainter>

#include "platform/gfx/image.h"
#include "platform/gfx/qt/image_cache.h"
#include "platform/gfx/qt/qpainter_canvas.h"
#include "platform/gfx/qt/qt_clip.h"

namespace platform::gfx {

QRectF InkOn(const Image& image, const RectF& dest) {
    const Affine toDest = FrameOnto(image.Frame(), dest);
    // A transform with non-finite terms would map the ink box to NaN or infinity, so an empty box
    // is returned instead.
    if (!image.HasContent() || !toDest.AllFinite()) return {};
    const RectD& ink = image.InkBox();
    const PointD a = toDest.Map({ink.left, ink.top}), b = toDest.Map({ink.right, ink.bottom});
    return QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y))
        .normalized()
        .adjusted(-kInkSpillPixels, -kInkSpillPixels, kInkSpillPixels, kInkSpillPixels);
}

// The transform is the target's moved onto the device in double precision:
// the same on every device that shows a part of the target.
void DrawExactly(QPainter& painter, const Image& image, const RectF& dest, QPoint origin) {
    const QRectF device(origin, QSizeF(painter.device()->width(), painter.device()->height()));
    if (!InkOn(image, dest).intersects(device)) return;
    Affine toDevice = FrameOnto(image.Frame(), dest);
    toDevice.dx -= origin.x(), toDevice.dy -= origin.y();
    if (image.GetCompactPicture())
        CachedPathsOf(image).Draw(painter, ToQTransform(toDevice));
    else
        DrawExactly(painter, *image.GetPicture(), toDevice);
}

void DrawExactly(QPainter& painter, const Picture& picture, const Affine& toDevice) {
    QtClips clips(picture.SharedClipPlan());
    QPainterCanvas canvas(painter, clips);
    picture.DrawThrough(canvas, toDevice);
}

}  // namespace platform::gfx
