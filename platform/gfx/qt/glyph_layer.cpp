#include "platform/gfx/qt/glyph_layer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/gfx/image.h"
#include "platform/gfx/picture.h"
#include "platform/gfx/qt/qimage_surface.h"

namespace platform::gfx {

namespace {

// How far beyond its ink box a picture may colour pixels: antialiased edges
// and cosmetic strokes.
constexpr double kInkSpillPixels = 2;
// The longer side of a coarse drawing, in pixels.
constexpr double kCoarseSide = 48;

// First cut: drawings are not yet safe to run at once, so they take turns.
std::mutex& DrawingTurn() {
    static std::mutex turn;
    return turn;
}

const RectD& FrameOf(const Image& image) {
    const CompactPicture* compact = image.GetCompactPicture();
    return compact ? compact->frame : image.GetPicture()->frame;
}

RectD InkOf(const Image& image) {
    const CompactPicture* compact = image.GetCompactPicture();
    return compact ? compact->inkBox : image.GetPicture()->InkReach();
}

QRectF Mapped(const Image& image, const RectD& box, const RectF& dest) {
    const Affine toDest = FrameOnto(FrameOf(image), dest);
    const PointD a = toDest.Map({box.left, box.top}), b = toDest.Map({box.right, box.bottom});
    return QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized();
}

QImage Transparent(QSize size) {
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

void DrawOnto(QImage& layer, const Image& image, const RectF& dest, RenderQuality quality) {
    const std::lock_guard turn(DrawingTurn());
    QImageSurface surface(layer, quality);
    surface.DrawImage(image, dest);
}

}  // namespace

QRect InkAreaOn(const Image& image, const RectF& dest, const QRect& target) {
    if (!image.HasContent()) return {};
    const QRectF ink = Mapped(image, InkOf(image), dest)
                           .adjusted(-kInkSpillPixels, -kInkSpillPixels, kInkSpillPixels, kInkSpillPixels);
    return ink.intersected(QRectF(target)).toAlignedRect();
}

GlyphLayer DrawExactLayer(const Image& image, const RectF& dest, const QRect& area, RenderQuality quality,
                          const CancelFlag& cancel) {
    if (cancel.Cancelled() || area.isEmpty()) return {};
    QImage layer = Transparent(area.size());
    DrawOnto(layer, image, {float(dest.x - area.x()), float(dest.y - area.y()), dest.width, dest.height}, quality);
    return {LayerKind::Exact, std::move(layer), QRectF(area)};
}

CoarseGlyph DrawCoarseGlyph(const Image& image, RenderQuality quality, const CancelFlag& cancel) {
    if (cancel.Cancelled() || !image.HasContent()) return {};
    const RectD ink = InkOf(image);
    const double width = ink.right - ink.left, height = ink.bottom - ink.top;
    if (!(width > 0 && height > 0)) return {};
    const double scale = kCoarseSide / std::max(width, height);
    const QSize size(std::max(1, int(std::ceil(width * scale))), std::max(1, int(std::ceil(height * scale))));
    QImage coarse = Transparent(size);
    const RectD& frame = FrameOf(image);
    const RectF dest{float((frame.left - ink.left) * scale), float((frame.top - ink.top) * scale),
                     float((frame.right - frame.left) * scale), float((frame.bottom - frame.top) * scale)};
    DrawOnto(coarse, image, dest, quality);
    return {std::move(coarse), ink};
}

QRectF CoarsePlace(const Image& image, const CoarseGlyph& coarse, const RectF& dest) {
    return Mapped(image, coarse.ink, dest);
}

}  // namespace platform::gfx
