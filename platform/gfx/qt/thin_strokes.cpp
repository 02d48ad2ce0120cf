#include "platform/gfx/qt/thin_strokes.h"

#include <QPainterPathStroker>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "platform/gfx/picture.h"

namespace platform::gfx {

namespace {

// The path as Qt's, each line segment once whichever way it runs: a later
// copy starts a figure of its own after it.
QPainterPath DistinctSegments(const Path& path) {
    using Key = std::array<double, 4>;
    std::set<Key> lines;
    QPainterPath q;
    const auto& pts = path.Points();
    PointD start, current;
    bool broken = false;  // the last segment left out: the next starts anew
    auto lineTo = [&](PointD p) {
        Key key{current.x, current.y, p.x, p.y};
        if (std::pair{p.x, p.y} < std::pair{current.x, current.y}) key = {p.x, p.y, current.x, current.y};
        if (!lines.insert(key).second) {
            broken = true;
        } else {
            if (broken) q.moveTo(current.x, current.y);
            q.lineTo(p.x, p.y);
            broken = false;
        }
        current = p;
    };
    size_t i = 0;
    for (Path::Verb verb : path.Verbs()) {
        switch (verb) {
        case Path::Verb::Move:
            start = current = pts[i];
            q.moveTo(current.x, current.y);
            broken = false;
            break;
        case Path::Verb::Line: lineTo(pts[i]); break;
        case Path::Verb::Cubic:
            if (broken) q.moveTo(current.x, current.y);
            q.cubicTo(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, pts[i + 2].x, pts[i + 2].y);
            current = pts[i + 2], broken = false;
            break;
        case Path::Verb::Close:
            if (broken) {
                lineTo(start);
            } else {
                q.closeSubpath();
                current = start;
            }
            break;
        }
        i += PointsPerSegment(verb);
    }
    return q;
}

Path FromQPath(const QPainterPath& q) {
    Path path;
    for (int i = 0; i < q.elementCount(); ++i) {
        const QPainterPath::Element e = q.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement: path.MoveTo({e.x, e.y}); break;
        case QPainterPath::LineToElement: path.LineTo({e.x, e.y}); break;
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

}  // namespace

Path ThinOutline(const Path& path, const Stroke& stroke, const Affine& toImage, double width) {
    QPainterPathStroker stroker(ToQPen(stroke));
    stroker.setWidth(width);
    stroker.setDashPattern(Qt::SolidLine);  // a pen this thin draws its dashes solid
    // Under a pixel, joins and caps differ by a sliver; straight ones keep
    // the outline free of curves, which cost the rasterizer more.
    stroker.setJoinStyle(Qt::BevelJoin);
    stroker.setCapStyle(Qt::SquareCap);
    const QPainterPath segments = DistinctSegments(path);
    if (!DashesInPixels(stroke)) return FromQPath(stroker.createStroke(segments));
    // A cosmetic pen's width is in pixels of the image, whatever the transform.
    const QTransform toPixels = ToQTransform(toImage);
    return FromQPath(toPixels.inverted().map(stroker.createStroke(toPixels.map(segments))));
}

void ThinStrokesAsOutlines::DrawShape(const Shape& shape, const Affine& toImage) {
    if (!shape.stroke || WidthOn(*shape.stroke, toImage) >= 1) {
        canvas_.DrawShape(shape, toImage);
        return;
    }
    if (shape.fill) canvas_.DrawShape({shape.path, shape.fill, std::nullopt, shape.clip}, toImage);
    const Stroke& s = *shape.stroke;
    const Path outline = ThinOutline(shape.path, s, toImage, DashesInPixels(s) ? resolution_ : s.width);
    canvas_.DrawShape({outline, Fill{s.color, FillRule::NonZero}, std::nullopt, shape.clip}, toImage);
}

double ThinStrokesAsOutlines::WidthOn(const Stroke& s, const Affine& toImage) const {
    return DashesInPixels(s) ? resolution_ : s.width * std::max(std::abs(toImage.m11), std::abs(toImage.m22));
}

}  // namespace platform::gfx
