/*
 * Draws onto a 32-bit QImage: lines and rectangle outlines are walked by RasterLine and
 * RasterOutline into PlotPixel and SetPixel, and pictures go through a QPainter opened by Painter.
 * The dash pattern's place, held in phase_, runs on across LineTo calls and restarts at each
 * MoveTo.
 */
#include "platform/gfx/qt/qimage_surface.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/gfx/image.h"
#include "platform/gfx/qt/exact_drawing.h"

namespace platform::gfx {

namespace {

constexpr uint32_t kAlpha = 0xFF000000u;
constexpr uint32_t kColorBits = 0x00FFFFFFu;

// Packs the colour as opaque ARGB32, e.g. r 0x12, g 0x34, b 0x56 gives 0xFF123456.
uint32_t Argb(Color c) { return kAlpha | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b; }

Rect Normalized(Rect r) {
    r.Normalize();
    return r;
}

}  // namespace

QImageSurface::QImageSurface(QImage& image, RenderQuality quality) : image_(image), quality_(quality) {}

void QImageSurface::SetPixel(int32_t x, int32_t y, Color c) {
    auto* px = reinterpret_cast<uint32_t*>(image_.scanLine(y)) + x;
    // Alpha is kept and each colour bit becomes NOT(pen XOR destination): a white pen leaves the
    // colour unchanged, a black one inverts it.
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
    // A new start point restarts the pattern; a pen style changed since then also restarts it at
    // the next LineTo.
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
        // Fills strictly inside the outline, cut to the image: a box with left 0 and right 10
        // fills columns 1 to 8.
        Rect inside{std::max(box.left + 1, 0), std::max(box.top + 1, 0), std::min(box.right - 1, image_.width()),
                    std::min(box.bottom - 1, image_.height())};
        for (int32_t y = inside.top; y < inside.bottom; ++y)
            for (int32_t x = inside.left; x < inside.right; ++x) SetPixel(x, y, State().brushColor);
    }
    // The outline takes its own phase, so its pattern starts afresh and phase_ is left as it was.
    PenPhase phase(State().pen.style);
    RasterOutline(box, Bounds(), phase, [this](int32_t x, int32_t y, bool on) { PlotPixel(x, y, on); });
}

// A painter writes where the image's pixels were when it began; an image
// shared since then (a copy taken) gets a painter of its own pixels.
QPainter& QImageSurface::Painter() {
    if (painter_ && image_.isDetached()) return *painter_;
    // The old painter is ended before a new one opens on the same image.
    painter_.reset();
    painter_.emplace(&image_);
    painter_->setRenderHint(QPainter::Antialiasing, quality_.antialias);
    if (quality_.sourceCopy) painter_->setCompositionMode(QPainter::CompositionMode_Source);
    return *painter_;
}

RectF QImageSurface::ToDevice(const RectF& logical) const {
    const Mapping& m = State().mapping;
    const PointF a = m.LogicalToDevice(PointF{logical.x, logical.y});
    const PointF b = m.LogicalToDevice(PointF{logical.Right(), logical.Bottom()});
    // Corners are mapped and subtracted, so a mapping that flips an axis gives a negative width or
    // height.
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

void QImageSurface::DrawImage(const Image& image, const RectF& logical) {
    if (image.HasContent()) DrawExactly(Painter(), image, ToDevice(logical));
}

}  // namespace platform::gfx
