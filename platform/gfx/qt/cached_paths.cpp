/*
 * Turns each part of a compact picture into a QPainterPath once, together with its fill colour,
 * pen and clip. Items keep the picture's part order, which is also the paint order. Draw sets the
 * destination transform and builds its own QtClips from the shared clip plan. A ClipSetter then
 * applies each item's clip before the item is painted, and drawing can stop between items.
 */
#include "platform/gfx/qt/cached_paths.h"

#include <QPainter>

#include "platform/gfx/draw_meter.h"
#include "platform/gfx/qt/qpainter_canvas.h"
#include "platform/gfx/qt/qt_clip.h"
#include "platform/gfx/qt/qt_path.h"

namespace platform::gfx {

namespace {

QPainterPath ToQPath(const CompactPicture& picture, size_t part) {
    QPainterPath q;
    const auto& fill = picture.parts[part].fill;
    // NonZero maps to Qt's winding rule. Every other rule, and any part without a fill, gets
    // odd-even.
    q.setFillRule(fill && fill->rule == FillRule::NonZero ? Qt::WindingFill : Qt::OddEvenFill);
    picture.ForEachSegment(part, [&q](Path::Verb verb, const PointF* p) { ReplaySegment(QPathSink{q}, verb, p); });
    return q;
}

// A path of its own for one draw, its elements copied at once.
QPainterPath Copied(const QPainterPath& path) {
    QPainterPath copy;
    // addPath copies the elements into a fresh path, so the caches Qt builds while drawing stay on
    // this per-draw copy and never on the shared item.
    copy.addPath(path);
    copy.setFillRule(path.fillRule());
    return copy;
}

}  // namespace

CachedPaths::CachedPaths(const CompactPicture& picture) : plan_(picture.clipPlan) {
    items_.reserve(picture.parts.size());
    for (size_t i = 0; i < picture.parts.size(); ++i) {
        const auto& part = picture.parts[i];
        // Fill and pen start empty and are set only for parts that have them. A part with neither
        // still has its clip set on every draw.
        Item item{ToQPath(picture, i), std::nullopt, std::nullopt, part.clip};
        if (part.fill) item.fill = ToQColor(part.fill->color);
        if (part.stroke) item.pen = ToQPen(*part.stroke);
        items_.push_back(std::move(item));
    }
}

void CachedPaths::Draw(QPainter& painter, const QTransform& toDest) const {
    painter.setTransform(toDest);
    QtClips clips(plan_);
    ClipSetter clipSetter(painter, clips);
    for (const Item& item : items_) {
        clipSetter.Set(item.clip, toDest);
        // Between shapes, and after a clip whose setting may have stopped part way.
        if (DrawingStopped()) return;
        const QPainterPath path = Copied(item.path);
        // The fill is painted before the stroke, so the pen lies over the fill's edge. Both calls
        // use the same per-draw copy of the path.
        clipSetter.Paint(InkOf(path, item.pen ? &*item.pen : nullptr), [&](QPainter& on) {
            if (item.fill) on.fillPath(path, *item.fill);
            if (item.pen) on.strokePath(path, *item.pen);
        });
    }
}

}  // namespace platform::gfx
