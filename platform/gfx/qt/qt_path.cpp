/*
 * Converts between our Path and Qt's QPainterPath: ToQPath maps the fill rule and replays each
 * segment into a QPathSink, while FromQPath walks Qt's element list back into moves, lines and
 * cubics.
 */
#include "platform/gfx/qt/qt_path.h"

namespace platform::gfx {

QPainterPath ToQPath(const Path& path, FillRule rule) {
    QPainterPath q;
    q.setFillRule(rule == FillRule::EvenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    ReplayPath(path, QPathSink{q});
    return q;
}

Path FromQPath(const QPainterPath& q) {
    Path path;
    for (int i = 0; i < q.elementCount(); ++i) {
        const QPainterPath::Element e = q.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement: path.MoveTo({e.x, e.y}); break;
        case QPainterPath::LineToElement: path.LineTo({e.x, e.y}); break;
        // Qt stores a cubic as a CurveToElement holding the first control point, followed by two
        // CurveToDataElements with the second control point and the end point, so both are read
        // here and skipped. FromQPath never emits a Close.
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element c2 = q.elementAt(i + 1), p = q.elementAt(i + 2);
            path.CubicTo({e.x, e.y}, {c2.x, c2.y}, {p.x, p.y});
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement: break;
        }
    }
    return path;
}

}  // namespace platform::gfx
