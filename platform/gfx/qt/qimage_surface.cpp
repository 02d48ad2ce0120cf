#include "platform/gfx/qt/qimage_surface.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/gfx/coarser_notes.h"
#include "platform/gfx/draw_cost.h"
#include "platform/gfx/draw_meter.h"
#include "platform/gfx/draw_model.h"
#include "platform/gfx/glyph_bound.h"
#include "platform/gfx/image.h"
#include "platform/gfx/qt/cached_paths.h"
#include "platform/gfx/qt/image_cache.h"
#include "platform/gfx/qt/qpainter_canvas.h"
#include "platform/gfx/qt/strokes_in_runs.h"
#include "platform/gfx/qt/thin_strokes.h"

namespace platform::gfx {

namespace {

constexpr uint32_t kAlpha = 0xFF000000u;
constexpr uint32_t kColorBits = 0x00FFFFFFu;
// How far beyond its ink box a picture may colour pixels: antialiased edges
// and cosmetic strokes.
constexpr double kInkSpillPixels = 2;
// The most pixels of the image a picture past its drawing budget is drawn
// into, at a lower resolution, before it is scaled onto the surface (4 MiB);
// at the floor (LeastResolution) it holds far fewer, at most 32 on its
// shorter side.
constexpr double kMaxReducedPixels = 1 << 20;
// The most pixels of a layer a glyph is drawn into whole, at full
// resolution (64 MiB); a larger one is drawn at a lower.
constexpr double kMaxWholeLayerPixels = 1 << 24;

uint32_t Argb(Color c) { return kAlpha | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b; }

Rect Normalized(Rect r) {
    r.Normalize();
    return r;
}

}  // namespace

QImageSurface::QImageSurface(QImage& image, RenderQuality quality) : image_(image), quality_(quality) {}

void QImageSurface::SetPixel(int32_t x, int32_t y, Color c) {
    auto* px = reinterpret_cast<uint32_t*>(image_.scanLine(y)) + x;
    if (State().rop == RasterOp::NotXorPen)
        *px = (*px & ~kColorBits) | (~(Argb(c) ^ *px) & kColorBits);
    else
        *px = Argb(c);
}

// Dotted pens paint their gaps with the background colour when the
// background mode is opaque.
void QImageSurface::PlotPixel(int32_t x, int32_t y, bool on) {
    if (on)
        SetPixel(x, y, State().pen.color);
    else if (State().bkMode == BkMode::Opaque)
        SetPixel(x, y, State().bkColor);
}

void QImageSurface::MoveTo(Point p) {
    SurfaceBase::MoveTo(p);
    phase_ = PenPhase(State().pen.style);
}

void QImageSurface::LineTo(Point p) {
    if (phase_.Style() != State().pen.style) phase_ = PenPhase(State().pen.style);
    RasterLine(LPtoDP(State().current), LPtoDP(p), Bounds(), phase_,
               [this](int32_t x, int32_t y, bool on) { PlotPixel(x, y, on); });
    SurfaceBase::MoveTo(p);
}

void QImageSurface::Rectangle(const Rect& r) {
    const Rect box = Normalized({LPtoDP(r.TopLeft()).x, LPtoDP(r.TopLeft()).y, LPtoDP(r.BottomRight()).x,
                                 LPtoDP(r.BottomRight()).y});
    if (box.IsEmpty()) return;
    if (!State().hollowBrush) {
        Rect inside{std::max(box.left + 1, 0), std::max(box.top + 1, 0), std::min(box.right - 1, image_.width()),
                    std::min(box.bottom - 1, image_.height())};
        for (int32_t y = inside.top; y < inside.bottom; ++y)
            for (int32_t x = inside.left; x < inside.right; ++x) SetPixel(x, y, State().brushColor);
    }
    PenPhase phase(State().pen.style);
    RasterOutline(box, Bounds(), phase, [this](int32_t x, int32_t y, bool on) { PlotPixel(x, y, on); });
}

// A painter writes where the image's pixels were when it began; an image
// shared since then (a copy taken) gets a painter of its own pixels.
QPainter& QImageSurface::Painter() {
    if (painter_ && image_.isDetached()) return *painter_;
    painter_.reset();
    painter_.emplace(&image_);
    painter_->setRenderHint(QPainter::Antialiasing, quality_.antialias);
    if (quality_.sourceCopy) painter_->setCompositionMode(QPainter::CompositionMode_Source);
    return *painter_;
}

// A compact picture that shows nothing here is left before its cost is
// reckoned. A glyph that costs a small share of its budget is drawn straight
// onto the surface; a costlier one, into a layer of its own (DrawLayered).
void QImageSurface::DrawImage(const Image& image, const RectF& logical) {
    if (!image.HasContent()) return;
    const Mapping& m = State().mapping;
    const PointF a = m.LogicalToDevice(PointF{logical.x, logical.y});
    const PointF b = m.LogicalToDevice(PointF{logical.Right(), logical.Bottom()});
    const RectF dest{a.x, a.y, b.x - a.x, b.y - a.y};
    const CompactPicture* compact = image.GetCompactPicture();
    const Affine toDest = FrameOnto(compact ? compact->frame : image.GetPicture()->frame, dest);
    if (!toDest.AllFinite() || (compact && !ShowsAny(*compact, toDest, &image_))) return;
    const double budget = GlyphBudget(dest.width, dest.height);
    const double cells = compact ? WholeDrawingCells(*compact, dest) : WholeDrawingCells(*image.GetPicture(), dest, budget);
    if (cells <= kDirectShareOfBudget * budget) {
        ChargePaintShare(cells);
        DrawWhole(Painter(), image, dest);
        return;
    }
    DrawLayered(image, dest, cells <= budget ? std::optional(cells) : std::nullopt);
}

void QImageSurface::DrawLayered(const Image& image, const RectF& dest, std::optional<double> wholeCells) {
    const QRect inked = InkArea(image, dest);
    const bool whole = wholeCells && double(inked.width()) * double(inked.height()) <= kMaxWholeLayerPixels;
    const QRect area = whole ? inked : ShownArea(dest);
    if (area.isEmpty()) return;
    const ImageCache& cache = ImageCacheOf(image);
    const ReducedPlace place{dest.width, dest.height, float(dest.x - area.x()), float(dest.y - area.y()), area.size(),
                             quality_.antialias, quality_.sourceCopy};
    const KeptReduced* kept = cache.Reduced(place);
    const bool refine = kept && kept->how.provisional;
    if (kept && !refine) return LayKept(image, *kept, area);
    const double planned = whole ? *wholeCells : GlyphBudget(area.width(), area.height());
    if (!TakePaintShare(planned)) {
        NoteLeftToRefine();
        if (refine) return LayKept(image, *kept, area);
        KeepLayer(image, place, area, DrawLayer(image, dest, area, LeastResolution(area.width(), area.height())), true);
        return;
    }
    KeepLayer(image, place, area, DrawLayer(image, dest, area, whole ? std::optional(1.0) : std::nullopt), false);
}

// The part of `dest` on the image, and the pixels round it its
// antialiased edges and cosmetic strokes may colour.
QRect QImageSurface::ShownArea(const RectF& dest) const {
    return QRectF(dest.x, dest.y, dest.width, dest.height)
        .normalized()
        .intersected(QRectF(image_.rect()).adjusted(-kInkSpillPixels, -kInkSpillPixels, kInkSpillPixels, kInkSpillPixels))
        .toAlignedRect();
}

// Where on the image the picture drawn whole into `dest` may colour pixels:
// its ink may reach beyond `dest`.
QRect QImageSurface::InkArea(const Image& image, const RectF& dest) const {
    const CompactPicture* compact = image.GetCompactPicture();
    const RectD ink = compact ? compact->inkBox : image.GetPicture()->InkReach();
    const Affine toDest = FrameOnto(compact ? compact->frame : image.GetPicture()->frame, dest);
    const PointD a = toDest.Map({ink.left, ink.top}), b = toDest.Map({ink.right, ink.bottom});
    const QRectF onImage = QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y))
                               .normalized()
                               .adjusted(-kInkSpillPixels, -kInkSpillPixels, kInkSpillPixels, kInkSpillPixels);
    return onImage.intersected(QRectF(image_.rect())).toAlignedRect();
}

void QImageSurface::KeepLayer(const Image& image, const ReducedPlace& place, const QRect& area, Layer layer,
                              bool provisional) {
    LayOver(layer.image, area);
    const bool coarser = layer.share < 1;
    if (coarser && !provisional) NoteDrawnCoarser(image.Source());
    ImageCacheOf(image).KeepReduced(place, std::move(layer.image), {coarser && !provisional, provisional});
}

void QImageSurface::LayKept(const Image& image, const KeptReduced& kept, const QRect& area) {
    LayOver(kept.image, area);
    if (kept.how.coarser) NoteDrawnCoarser(image.Source());
    if (kept.how.provisional) NoteLeftToRefine();
}

// Each try bounded: one past its bound is thrown away and drawn again at
// half the share, down to the floor, which is drawn whole whatever it counts.
QImageSurface::Layer QImageSurface::DrawLayer(const Image& image, const RectF& dest, const QRect& area,
                                              std::optional<double> share) const {
    const double least = LeastResolution(area.width(), area.height());
    for (;;) {
        const bool floor = share && *share <= least;
        const double bound = share == 1.0 ? GlyphBound(dest.width, dest.height) : GlyphBound(area.width(), area.height());
        const MeteredDrawing metered(floor ? HUGE_VAL : bound);
        Layer layer = share == 1.0 ? DrawWholeLayer(image, dest, area) : DrawReduced(image, dest, area, share);
        if (!metered.Stopped()) return layer;
        share = std::max(least, layer.share / 2);
    }
}

QImageSurface::Layer QImageSurface::DrawWholeLayer(const Image& image, const RectF& dest, const QRect& area) const {
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing, quality_.antialias);
    if (quality_.sourceCopy) painter.setCompositionMode(QPainter::CompositionMode_Source);
    const RectF onLayer{float(dest.x - area.x()), float(dest.y - area.y()), dest.width, dest.height};
    const CompactPicture* compact = image.GetCompactPicture();
    const ImageCache& cache = ImageCacheOf(image);
    {
        const Picture picture = compact ? compact->ToPicture() : Picture{};
        StrokesInRuns canvas(painter, compact ? cache.Clips(*compact) : cache.Clips(*image.GetPicture()));
        (compact ? picture : *image.GetPicture()).Draw(canvas, onLayer);
    }
    painter.end();
    return {std::move(layer), 1};
}

QImageSurface::Layer QImageSurface::DrawReduced(const Image& image, const RectF& dest, const QRect& area,
                                                std::optional<double> share) const {
    const CompactPicture* compact = image.GetCompactPicture();
    Picture picture = compact ? compact->ToPicture() : *image.GetPicture();
    const RectF shown{float(area.x()), float(area.y()), float(area.width()), float(area.height())};
    ReducedDrawing drawing = share ? ReducedDrawingAt(std::move(picture), dest, shown, *share)
                                   : ReducedDrawingOf(std::move(picture), dest, shown);
    const double areaPixels = double(area.width()) * double(area.height());
    const double least = LeastResolution(area.width(), area.height());
    const double scale = std::max(least, std::min(drawing.resolution, std::sqrt(kMaxReducedPixels / areaPixels)));
    QImage reduced(std::max(1, int(std::ceil(area.width() * scale))), std::max(1, int(std::ceil(area.height() * scale))),
                   QImage::Format_ARGB32_Premultiplied);
    reduced.fill(Qt::transparent);
    QPainter painter(&reduced);
    painter.setRenderHint(QPainter::Antialiasing, quality_.antialias);
    if (quality_.sourceCopy) painter.setCompositionMode(QPainter::CompositionMode_Source);
    const double sx = reduced.width() / double(area.width()), sy = reduced.height() / double(area.height());
    const RectF reducedDest{float((dest.x - area.x()) * sx), float((dest.y - area.y()) * sy), float(dest.width * sx),
                            float(dest.height * sy)};
    {
        const ImageCache& cache = ImageCacheOf(image);
        // Lifts its clips before the painter ends.
        ThinStrokesAsOutlines canvas(painter, compact ? cache.Clips(*compact) : cache.Clips(*image.GetPicture()),
                                     std::max(sx, sy));
        drawing.picture.Draw(canvas, reducedDest);
    }
    painter.end();
    return {std::move(reduced), scale};
}

// Laid over what is there: its transparent pixels keep what lies below,
// whatever the surface's composition.
void QImageSurface::LayOver(const QImage& reduced, const QRect& area) {
    QPainter& painter = Painter();
    painter.save();
    painter.resetTransform();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, quality_.antialias);
    painter.drawImage(QRectF(area), reduced);
    painter.restore();
}

void QImageSurface::DrawWhole(QPainter& painter, const Image& image, const RectF& dest) const {
    const CompactPicture* compact = image.GetCompactPicture();
    if (!compact) {
        const Picture& picture = *image.GetPicture();
        QPainterCanvas canvas(painter, ImageCacheOf(image).Clips(picture));
        picture.Draw(canvas, dest);
        return;
    }
    CachedPathsOf(image).Draw(painter, ToQTransform(FrameOnto(compact->frame, dest)));
}

bool QImageSurface::ShowsAny(const CompactPicture& picture, const Affine& toDest, const QPaintDevice* device) {
    if (picture.points.empty()) return false;
    const PointD a = toDest.Map({picture.inkBox.left, picture.inkBox.top});
    const PointD b = toDest.Map({picture.inkBox.right, picture.inkBox.bottom});
    return std::max(a.x, b.x) >= -kInkSpillPixels && std::min(a.x, b.x) <= device->width() + kInkSpillPixels &&
           std::max(a.y, b.y) >= -kInkSpillPixels && std::min(a.y, b.y) <= device->height() + kInkSpillPixels;
}

}  // namespace platform::gfx
