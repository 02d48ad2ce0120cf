#include "platform/gfx/qt/clip_mask.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace platform::gfx {

namespace {

constexpr int kFull = 255;

// x / 255 rounded to the nearest (never a half, 255 being odd), as Qt
// divides the product of two coverages.
int Div255(int x) { return (x + kFull / 2) / kFull; }

uint8_t CombinedCoverage(ClipOp op, int a, int b) {
    switch (op) {
    case ClipOp::And: return uint8_t(Div255(a * b));
    case ClipOp::Or: return uint8_t(a + b - Div255(a * b));
    case ClipOp::Xor: return uint8_t(a + b - Div255(2 * a * b));
    case ClipOp::Diff: return uint8_t(Div255(a * (kFull - b)));
    }
    return uint8_t(a);
}

// The control points' box out to whole pixels, cut to the device; clamped
// before rounding, so that any coordinates, however far, fit.
QRect MaskBoxOf(const QRectF& points, const QRect& device) {
    const auto within = [](double v, int low, int high) {
        return std::isnan(v) ? low : int(std::clamp(v, double(low), double(high)));
    };
    const int left = within(std::floor(points.left()), device.left(), device.right() + 1);
    const int top = within(std::floor(points.top()), device.top(), device.bottom() + 1);
    const int right = within(std::ceil(points.right()), device.left(), device.right() + 1);
    const int bottom = within(std::ceil(points.bottom()), device.top(), device.bottom() + 1);
    return right > left && bottom > top ? QRect(left, top, right - left, bottom - top) : QRect();
}

// Where two masks combined may be non-zero.
QRect CombinedMaskBox(ClipOp op, const QRect& left, const QRect& right) {
    switch (op) {
    case ClipOp::And: return left.intersected(right);
    case ClipOp::Diff: return left;
    case ClipOp::Or:
    case ClipOp::Xor: break;
    }
    return left.united(right);
}

// Whether two masks combined cover the result's box wholly, seen from their
// boxes and whether each covers its own wholly: then no pixel need be
// worked out.
bool SolidWhenCombined(ClipOp op, const ClipMask& a, const ClipMask& b, const QRect& box) {
    const bool meet = a.Box().intersects(b.Box());
    switch (op) {
    case ClipOp::And: return a.IsSolid() && b.IsSolid();
    case ClipOp::Or: return (a.IsSolid() && a.Box() == box) || (b.IsSolid() && b.Box() == box);
    case ClipOp::Xor: return !meet && ((a.IsSolid() && a.Box() == box) || (b.IsSolid() && b.Box() == box));
    case ClipOp::Diff: return a.IsSolid() && !meet;
    }
    return false;
}

// Qt sets a path that is a rectangle drawn from its top left corner
// rightwards, with no clip before it, as a clip rectangle of whole pixels,
// its edges rounded to the nearest; it is cut to the device here first, so
// that any coordinates round within range.
std::optional<QRect> AsQtClipRect(const QPainterPath& path, const QRect& device) {
    const int count = path.elementCount();
    if (count != 4 && count != 5) return std::nullopt;
    QPointF p[5];
    for (int k = 0; k < count; ++k) {
        const QPainterPath::Element e = path.elementAt(k);
        if (e.type != (k ? QPainterPath::LineToElement : QPainterPath::MoveToElement)) return std::nullopt;
        p[k] = e;
    }
    const bool closed = count == 4 || p[4] == p[0];
    const bool rect = closed && p[0].x() == p[3].x() && p[1].x() == p[2].x() && p[0].y() == p[1].y() &&
                      p[2].y() == p[3].y() && p[0].x() < p[2].x() && p[0].y() < p[2].y();
    if (!rect) return std::nullopt;
    const QRectF cut = QRectF(p[0], p[2]).intersected(QRectF(device));
    if (cut.isEmpty()) return QRect();
    const QPoint a(qRound(cut.left()), qRound(cut.top())), b(qRound(cut.right()), qRound(cut.bottom()));
    return QRect(a, b - QPoint(1, 1));
}

// The pixels at least half covered, for a device whose pixels cannot be
// read back: a region of runs along the mask's rows.
QRegion HalfCovered(const ClipMask& mask) {
    if (mask.IsSolid()) return QRegion(mask.Box());
    constexpr int kHalf = 128;
    const QRect box = mask.Box();
    std::vector<QRect> runs;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const int from = x;
            while (x <= box.right() && mask.At(x, y) >= kHalf) ++x;
            if (x > from) runs.emplace_back(from, y, x - from, 1);
        }
    QRegion region;
    region.setRects(runs.data(), int(runs.size()));
    return region;
}

// The painter's state that decides what a draw paints, on another painter.
void CopyState(const QPainter& from, QPainter& to, const QTransform& deviceToTo) {
    to.setRenderHints(from.renderHints());
    to.setCompositionMode(from.compositionMode());
    to.setPen(from.pen());
    to.setBrush(from.brush());
    to.setBrushOrigin(from.brushOrigin());
    to.setOpacity(from.opacity());
    to.setBackground(from.background());
    to.setBackgroundMode(from.backgroundMode());
    to.setFont(from.font());
    to.setTransform(from.deviceTransform() * deviceToTo);
}

// Each byte (a channel of a 32-bit pixel) of `before` blended towards the
// same of `after` by the mask's coverage there: how Qt applies a clip's
// coverage under any composition.
void BlendByCoverage(QImage& after, const QImage& before, const ClipMask& mask, const QPoint& at) {
    constexpr int kChannels = 4;
    std::vector<uint8_t> coverage(size_t(after.width()));
    for (int y = 0; y < after.height(); ++y) {
        uchar* out = after.scanLine(y);
        const uchar* in = before.constScanLine(y);
        mask.Row(at.y() + y, at.x(), after.width(), coverage.data());
        for (int x = 0; x < after.width(); ++x) {
            const int m = coverage[size_t(x)];
            if (m == kFull) continue;
            for (int c = x * kChannels; c < (x + 1) * kChannels; ++c)
                out[c] = m == 0 ? in[c] : uchar(Div255(out[c] * m + in[c] * (kFull - m)));
        }
    }
}

}  // namespace

bool SetAsClipRectangle(const QPainterPath& path, const QRect& device) { return AsQtClipRect(path, device).has_value(); }

ClipMask ClipMask::Solid(const QRect& box, const QRect& device) {
    const QRect cut = box.intersected(device);
    return cut.isEmpty() ? ClipMask() : ClipMask(cut, {});
}

ClipMask ClipMask::OfArea(const QPainterPath& onDevice, const QRect& device, bool antialiased) {
    if (const std::optional<QRect> rect = AsQtClipRect(onDevice, device)) return Solid(*rect, device);
    const QRect box = MaskBoxOf(onDevice.controlPointRect(), device);
    if (box.isEmpty()) return {};
    std::vector<uint8_t> coverage(size_t(box.width()) * size_t(box.height()), 0);
    // The box starts at or before every point of the area, so moving the area
    // onto it keeps the rasterizer's fixed-point rounding of each point.
    QImage image(coverage.data(), box.width(), box.height(), box.width(), QImage::Format_Alpha8);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.translate(-box.left(), -box.top());
    painter.fillPath(onDevice, Qt::white);
    painter.end();
    return ClipMask(box, std::move(coverage));
}

void ClipMask::Row(int y, int left, int width, uint8_t* out) const {
    std::fill(out, out + width, uint8_t(0));
    if (y < box_.top() || y > box_.bottom()) return;
    const int from = std::max(left, box_.left()), to = std::min(left + width - 1, box_.right());
    if (from > to) return;
    if (coverage_.empty()) {
        std::fill(out + (from - left), out + (to - left + 1), uint8_t(kFull));
        return;
    }
    const uint8_t* row = coverage_.data() + size_t(y - box_.top()) * size_t(box_.width());
    std::copy(row + (from - box_.left()), row + (to - box_.left() + 1), out + (from - left));
}

uint8_t ClipMask::At(int x, int y) const {
    if (!box_.contains(x, y)) return 0;
    if (coverage_.empty()) return kFull;
    return coverage_[size_t(y - box_.top()) * size_t(box_.width()) + size_t(x - box_.left())];
}

ClipMask ClipMask::Combined(ClipOp op, const ClipMask& other) const {
    const QRect box = CombinedMaskBox(op, box_, other.box_);
    if (box.isEmpty()) return {};
    if (SolidWhenCombined(op, *this, other, box)) return ClipMask(box, {});
    const size_t width = size_t(box.width());
    std::vector<uint8_t> coverage(width * size_t(box.height()));
    std::vector<uint8_t> a(width), b(width);
    auto out = coverage.begin();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        Row(y, box.left(), box.width(), a.data());
        other.Row(y, box.left(), box.width(), b.data());
        for (size_t x = 0; x < width; ++x) *out++ = CombinedCoverage(op, a[x], b[x]);
    }
    return ClipMask(box, std::move(coverage));
}

void DrawUnderMask(QPainter& painter, const ClipMask& mask, const QRect& reach,
                   const std::function<void(QPainter&, const QTransform& deviceToPainter)>& draw) {
    QPaintDevice* device = painter.device();
    const QRect area = reach.intersected(mask.Box()).intersected(QRect(0, 0, device->width(), device->height()));
    if (area.isEmpty()) return;
    auto* image = device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
    if (mask.IsSolid() || !image || image->depth() != 32) {
        painter.save();
        const QTransform transform = painter.transform();
        painter.resetTransform();
        painter.setClipRegion(mask.IsSolid() ? QRegion(area) : HalfCovered(mask).intersected(area), Qt::IntersectClip);
        painter.setTransform(transform);
        draw(painter, QTransform());
        painter.restore();
        return;
    }
    const QImage before = image->copy(area);
    QImage drawn = before.copy();
    {
        QPainter on(&drawn);
        const QTransform deviceToPatch = QTransform::fromTranslate(-area.left(), -area.top());
        CopyState(painter, on, deviceToPatch);
        draw(on, deviceToPatch);
    }
    BlendByCoverage(drawn, before, mask, area.topLeft());
    // Written back through the painter's own clip, which Qt applies by its
    // coverage in turn, as it would under both clips.
    painter.save();
    painter.resetTransform();
    painter.setOpacity(1);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft(), drawn);
    painter.restore();
}

}  // namespace platform::gfx
