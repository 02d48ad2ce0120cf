#include "platform/gfx/qt/thin_strokes.h"

#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "platform/gfx/picture.h"
#include "platform/gfx/stroke_runs.h"
#include "platform/gfx/qt/qt_path.h"

namespace platform::gfx {

namespace {

// The path as Qt's, each line segment once whichever way it runs: the
// segment after a copy left out starts a figure of its own.
class DistinctSegments {
public:
    explicit DistinctSegments(const Path& path) { ReplayPath(path, *this); }
    const QPainterPath& Segments() const { return q_; }

    // The path's segments, as ReplayPath hands them over.
    void MoveTo(PointD p) {
        start_ = current_ = p, broken_ = false;
        q_.moveTo(p.x, p.y);
    }
    void LineTo(PointD p) {
        const bool first = lines_.insert(std::minmax(std::pair{current_.x, current_.y}, std::pair{p.x, p.y})).second;
        if (first) Resume(), q_.lineTo(p.x, p.y);
        broken_ = !first, current_ = p;
    }
    void CubicTo(PointD c1, PointD c2, PointD p) {
        Resume();
        q_.cubicTo(c1.x, c1.y, c2.x, c2.y, p.x, p.y);
        current_ = p;
    }
    void Close() {
        if (broken_) {
            LineTo(start_);
            return;
        }
        q_.closeSubpath();
        current_ = start_;
    }

private:
    void Resume() {
        if (broken_) q_.moveTo(current_.x, current_.y);
        broken_ = false;
    }
    using Point = std::pair<double, double>;
    std::set<std::pair<Point, Point>> lines_;
    QPainterPath q_;
    PointD start_, current_;
    bool broken_ = false;  // the last segment left out
};

// The outline a pen `width` wide (pixels for a cosmetic stroke, else the
// picture's units) draws along the path, in the picture's units; each
// segment once.
Path ThinOutline(const Path& path, const Stroke& stroke, const Affine& toImage, double width) {
    QPainterPathStroker stroker(ToQPen(stroke));
    stroker.setWidth(width);
    stroker.setDashPattern(Qt::SolidLine);  // a pen this thin draws its dashes solid
    // Under a pixel, joins and caps differ by a sliver; straight ones keep
    // the outline free of curves, which cost the rasterizer more.
    stroker.setJoinStyle(Qt::BevelJoin);
    stroker.setCapStyle(Qt::SquareCap);
    const QPainterPath segments = DistinctSegments(path).Segments();
    if (!DashesInPixels(stroke)) return FromQPath(stroker.createStroke(segments));
    // A cosmetic pen's width is in pixels of the image, whatever the transform.
    const QTransform toPixels = ToQTransform(toImage);
    return FromQPath(toPixels.inverted().map(stroker.createStroke(toPixels.map(segments))));
}

}  // namespace

void ThinStrokesAsOutlines::DrawShape(const Shape& shape, const Affine& toImage) {
    if (shape.stroke && WidthOn(*shape.stroke, toImage) < 1) return DrawThin(shape, toImage);
    if (shape.stroke && DrawnInRuns(shape.path)) return DrawInRuns(shape, toImage);
    canvas_.DrawShape(shape, toImage);
}

void ThinStrokesAsOutlines::DrawThin(const Shape& shape, const Affine& toImage) {
    if (shape.fill) canvas_.DrawShape({shape.path, shape.fill, std::nullopt, shape.clip}, toImage);
    const Stroke& s = *shape.stroke;
    const Path outline = ThinOutline(shape.path, s, toImage, DashesInPixels(s) ? resolution_ : s.width);
    canvas_.DrawShape({outline, Fill{s.color, FillRule::NonZero}, std::nullopt, shape.clip}, toImage);
}

void ThinStrokesAsOutlines::DrawInRuns(const Shape& shape, const Affine& toImage) {
    if (shape.fill) canvas_.DrawShape({shape.path, shape.fill, std::nullopt, shape.clip}, toImage);
    for (Path& run : StrokeRuns(shape.path, kSegmentsPerRun, shape.stroke->dashes.empty()))
        canvas_.DrawShape({std::move(run), std::nullopt, shape.stroke, shape.clip}, toImage);
}

double ThinStrokesAsOutlines::WidthOn(const Stroke& s, const Affine& toImage) const {
    return DashesInPixels(s) ? resolution_ : s.width * std::max(std::abs(toImage.m11), std::abs(toImage.m22));
}

}  // namespace platform::gfx
