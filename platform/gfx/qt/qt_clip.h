#pragma once
// Clips worked out as Qt paths in the picture's device space, and set on a
// painter for the shapes that have them (Qt back end).

#include <QPainterPath>
#include <QTransform>

#include <unordered_map>
#include <utility>

#include "platform/gfx/clip.h"

class QPainter;

namespace platform::gfx {

// The area the clip leaves, its steps combined as paths; the clip must not
// be none.
QPainterPath ToQClipPath(const Clip& clip);

// Each clip's path, worked out at its first use.
class ClipPaths {
public:
    // Null for no clip.
    const QPainterPath* Of(const Clip& clip);

private:
    std::unordered_map<const void*, std::pair<Clip, QPainterPath>> paths_;
};

// Sets a clip on the painter, over whatever clip the painter had, only when
// it differs from the one set last, and lifts it when done.
class ClipSetter {
public:
    explicit ClipSetter(QPainter& painter) : painter_(painter) {}
    ~ClipSetter();
    ClipSetter(const ClipSetter&) = delete;
    ClipSetter& operator=(const ClipSetter&) = delete;

    // Clips to `area` (null: no clip) mapped by `toDest`; `area` stays
    // where it is while it is set.
    void Set(const QPainterPath* area, const QTransform& toDest);

private:
    QPainter& painter_;
    const QPainterPath* set_ = nullptr;
    QTransform transform_;
};

}  // namespace platform::gfx
