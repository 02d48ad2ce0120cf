/*
 * Draws a glyph image into tiles of a target under a cancel flag and a work bound, falling back to
 * a small coarse drawing when the bound is passed. DrawChecked paints on a transparent image and
 * reports Drawn, Cancelled or PastBound. DrawExactTile turns that into an Exact layer, an empty
 * layer or a Coarse marker with no image. TileOrCoarse replaces the marker with a coarse glyph
 * about 48 pixels on its longer side, which CoarsePlace positions on the destination. Cancellation
 * at any step gives an empty layer.
 */
#include "platform/gfx/qt/glyph_layer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/gfx/image.h"
#include "platform/gfx/qt/exact_drawing.h"

namespace platform::gfx {

namespace {

// The longer side of a coarse drawing, in pixels.
constexpr double kCoarseSide = 48;

QImage Transparent(QSize size) {
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

// What a checked drawing left: the image whole, or why not.
struct Checked {
    enum class End { Drawn, Cancelled, PastBound } end;
    QImage image;
};

// The image drawn into `dest` over `area` of a target, on a transparent
// image of its size, checked against the job's flag and the work bound read
// on `clock` (or the thread's CPU time).
Checked DrawChecked(const Image& image, const RectF& dest, const QRect& area, RenderQuality quality,
                    const CancelFlag& cancel, WorkClock* clock) {
    std::optional<ThreadCpuClock> cpu;
    // Without a caller's clock, the thread's CPU time is read. The optional keeps that clock alive
    // for as long as `checked` uses it.
    WorkClock& reading = clock ? *clock : cpu.emplace();
    QImage drawn = Transparent(area.size());
    const CheckedDrawing checked(cancel, reading);
    {
        // The painter ends at the close of this block, before the flags are read and `drawn` is
        // moved out.
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing, quality.antialias);
        if (quality.sourceCopy) painter.setCompositionMode(QPainter::CompositionMode_Source);
        DrawExactly(painter, image, dest, area.topLeft());
    }
    // Cancelled is tested first, so a job that is both cancelled and past its bound reports
    // Cancelled.
    if (checked.Cancelled()) return {Checked::End::Cancelled, {}};
    if (checked.PastBound()) return {Checked::End::PastBound, {}};
    return {Checked::End::Drawn, std::move(drawn)};
}

// Where a coarse drawing draws the image: its ink whole on `size` pixels.
struct CoarseFit {
    QSize size;
    RectF dest;
};

std::optional<CoarseFit> CoarseFitOf(const Image& image) {
    if (!image.HasContent()) return std::nullopt;
    const RectD& ink = image.InkBox();
    const double width = ink.Width(), height = ink.Height();
    // Written as !(> 0) so that a NaN size is rejected along with zero.
    if (!(std::max(width, height) > 0)) return std::nullopt;
    const double scale = kCoarseSide / std::max(width, height);
    // For example, an ink box 96 by 24 gives scale 0.5 and a 48 by 12 image. The max with 1 gives
    // a zero-height ink one pixel.
    const QSize size(std::max(1, int(std::ceil(width * scale))), std::max(1, int(std::ceil(height * scale))));
    const RectD& frame = image.Frame();
    // The frame is placed relative to the ink's corner, so the ink lands at pixel 0,0. With scale
    // 0.5, a frame starting 8 units left of the ink starts at x = -4.
    const RectF dest{float((frame.left - ink.left) * scale), float((frame.top - ink.top) * scale),
                     float(frame.Width() * scale), float(frame.Height() * scale)};
    return CoarseFit{size, dest};
}

}  // namespace

QRect InkAreaOn(const Image& image, const RectF& dest, const QRect& target) {
    // toAlignedRect rounds outward to whole pixels, so partly covered edge pixels are kept.
    return InkOn(image, dest).intersected(QRectF(target)).toAlignedRect();
}

GlyphLayer DrawExactTile(const Image& image, const RectF& dest, const QRect& area, RenderQuality quality,
                         const CancelFlag& cancel, WorkClock* clock) {
    // An empty area, or a flag already set, returns the empty layer without painting anything.
    if (cancel.Cancelled() || area.isEmpty()) return {};
    Checked exact = DrawChecked(image, dest, area, quality, cancel, clock);
    switch (exact.end) {
    case Checked::End::Drawn: return {LayerKind::Exact, std::move(exact.image), QRectF(area)};
    case Checked::End::Cancelled: return {};
    case Checked::End::PastBound: break;
    }
    // A Coarse layer with no image is the marker TileOrCoarse looks for before it draws the coarse
    // glyph.
    return {LayerKind::Coarse, {}, {}};
}

GlyphLayer DrawExactLayer(const Image& image, const RectF& dest, const QRect& area, RenderQuality quality,
                          const CancelFlag& cancel, WorkClock* clock) {
    // The lambda runs only when the exact tile went past its bound.
    return TileOrCoarse(DrawExactTile(image, dest, area, quality, cancel, clock), image, dest, cancel,
                        [&] { return DrawCoarseGlyph(image, quality, cancel, clock); });
}

GlyphLayer TileOrCoarse(GlyphLayer tile, const Image& image, const RectF& dest, const CancelFlag& cancel,
                        const std::function<CoarseGlyph()>& drawCoarse) {
    if (tile.kind != LayerKind::Coarse) return tile;
    CoarseGlyph coarse = drawCoarse();
    // The coarse drawing may itself have been cancelled; its result is then dropped.
    if (cancel.Cancelled()) return {};
    const QRectF place = CoarsePlace(image, coarse, dest);
    return {LayerKind::Coarse, std::move(coarse.image), place};
}

CoarseGlyph DrawCoarseGlyph(const Image& image, RenderQuality quality, const CancelFlag& cancel, WorkClock* clock) {
    if (cancel.Cancelled()) return {};
    const std::optional<CoarseFit> fit = CoarseFitOf(image);
    if (!fit) return {};
    Checked coarse = DrawChecked(image, fit->dest, QRect(QPoint(), fit->size), quality, cancel, clock);
    switch (coarse.end) {
    case Checked::End::Drawn: return {std::move(coarse.image), image.InkBox()};
    case Checked::End::Cancelled: return {};
    case Checked::End::PastBound: break;
    }
    // When even the coarse drawing passes its bound, a blank image of the fit's size stands in, so
    // the glyph keeps its place and size.
    return {Transparent(fit->size), image.InkBox()};
}

CoarseGlyph BlankCoarseGlyph(const Image& image) {
    const std::optional<CoarseFit> fit = CoarseFitOf(image);
    if (!fit) return {};
    return {Transparent(fit->size), image.InkBox()};
}

QRectF CoarsePlace(const Image& image, const CoarseGlyph& coarse, const RectF& dest) {
    const Affine toDest = FrameOnto(image.Frame(), dest);
    // The coarse image spans the ink box, so its place is the ink box mapped through the same
    // frame-to-destination transform; normalized handles flips.
    const PointD a = toDest.Map({coarse.ink.left, coarse.ink.top}), b = toDest.Map({coarse.ink.right, coarse.ink.bottom});
    return QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized();
}

}  // namespace platform::gfx
