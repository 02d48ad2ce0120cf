#pragma once
// Paths as Qt's (Qt back end).

#include <QPainterPath>

#include "platform/gfx/path.h"

namespace platform::gfx {

// Adds the segments replayed onto it (ReplaySegment) to a Qt path.
struct QPathSink {
    QPainterPath& q;
    void MoveTo(PointD p) { q.moveTo(p.x, p.y); }
    void LineTo(PointD p) { q.lineTo(p.x, p.y); }
    void CubicTo(PointD c1, PointD c2, PointD p) { q.cubicTo(c1.x, c1.y, c2.x, c2.y, p.x, p.y); }
    void Close() { q.closeSubpath(); }
};

QPainterPath ToQPath(const Path& path, FillRule rule);
// A Qt path's figures as ours (its fill rule left out).
Path FromQPath(const QPainterPath& q);

}  // namespace platform::gfx
