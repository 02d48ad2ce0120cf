#pragma once
// A compact picture's shapes as QPainterPaths with their brushes and pens,
// built once at the picture's first draw and kept with its image
// (ImageCache), so that later draws only fill and stroke. Any number of
// threads may draw them at once: each draw works its clips out on its own
// and hands Qt copies of the paths, as Qt keeps caches inside a path it
// draws.

#include <QColor>
#include <QPainterPath>
#include <QPen>

#include <memory>
#include <optional>
#include <vector>

#include "platform/gfx/image.h"

class QPainter;
class QTransform;

namespace platform::gfx {

class CachedPaths {
public:
    explicit CachedPaths(const CompactPicture& picture);
    CachedPaths(const CachedPaths&) = delete;
    CachedPaths& operator=(const CachedPaths&) = delete;
    // Draws every shape mapped by `toDest`, as QPainterCanvas draws it,
    // stopping between shapes when the drawing's job says so (draw_meter.h).
    void Draw(QPainter& painter, const QTransform& toDest) const;

private:
    struct Item {
        QPainterPath path;
        std::optional<QColor> fill;
        std::optional<QPen> pen;
        Clip clip;
    };
    std::vector<Item> items_;
    std::shared_ptr<ClipPlan> plan_;
};

}  // namespace platform::gfx
