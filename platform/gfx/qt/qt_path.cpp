#include "platform/gfx/qt/qt_path.h"

namespace platform::gfx {

QPainterPath ToQPath(const Path& path, FillRule rule) {
    QPainterPath q;
    q.setFillRule(rule == FillRule::EvenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    ReplayPath(path, QPathSink{q});
    return q;
}

}  // namespace platform::gfx
