#pragma once
// A compact picture's shapes as QPainterPaths with their brushes and pens,
// built at the picture's first draw and kept with its image (ImageCache), so
// that later draws only fill and stroke.

#include <QColor>
#include <QPainterPath>
#include <QPen>

#include <optional>
#include <vector>

#include "platform/gfx/image.h"
#include "platform/gfx/qt/qt_clip.h"

class QPainter;
class QTransform;

namespace platform::gfx {

class CachedPaths {
public:
    // Its clips are worked out in `clips`, which must outlive it.
    CachedPaths(const CompactPicture& picture, QtClips& clips);
    CachedPaths(const CachedPaths&) = delete;
    CachedPaths& operator=(const CachedPaths&) = delete;
    // Draws every shape mapped by `toDest`, as QPainterCanvas draws it.
    void Draw(QPainter& painter, const QTransform& toDest) const;

private:
    struct Item {
        QPainterPath path;
        std::optional<QColor> fill;
        std::optional<QPen> pen;
        Clip clip;
    };
    std::vector<Item> items_;
    QtClips& clips_;
};

}  // namespace platform::gfx
