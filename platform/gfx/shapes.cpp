#include "platform/gfx/shapes.h"

#include <utility>

namespace platform::gfx {

void Path::Append(const Path& other) {
    verbs_.insert(verbs_.end(), other.verbs_.begin(), other.verbs_.end());
    points_.insert(points_.end(), other.points_.begin(), other.points_.end());
}

bool Path::AllFinite() const {
    for (const auto& p : points_)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    return true;
}

RectD PlacedBitmap::Box() const {
    const double w = pixels->width, h = pixels->height;
    RectD box{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (PointD corner : {PointD{0, 0}, PointD{w, 0}, PointD{0, h}, PointD{w, h}}) {
        const PointD p = toPicture.Map(corner);
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
    }
    return box;
}

bool PlacedBitmap::AllFinite() const { return toPicture.AllFinite() && std::isfinite(Box().Width() + Box().Height()); }

namespace {

bool Meet(const RectD& a, const RectD& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The pixels [first, last) of a side of `count` pixels that reach picture
// coordinates `from` .. `to`, the side placed by `scale` and `offset`.
std::pair<int32_t, int32_t> PixelsReaching(double from, double to, double scale, double offset, int32_t count) {
    const double a = (from - offset) / scale, b = (to - offset) / scale;
    const auto clamped = [count](double v) { return int32_t(std::clamp(v, 0.0, double(count))); };
    return {clamped(std::floor(std::min(a, b))), clamped(std::ceil(std::max(a, b)))};
}

}  // namespace

std::optional<PlacedBitmap> PlacedBitmap::PartIn(const RectD& box) const {
    if (!Meet(Box(), box)) return std::nullopt;
    const Affine& t = toPicture;
    if (t.m12 != 0 || t.m21 != 0) return *this;
    if (t.m11 == 0 || t.m22 == 0) return std::nullopt;  // covers no area
    const auto [left, right] = PixelsReaching(box.left, box.right, t.m11, t.dx, pixels->width);
    const auto [top, bottom] = PixelsReaching(box.top, box.bottom, t.m22, t.dy, pixels->height);
    if (left >= right || top >= bottom) return std::nullopt;
    if (left == 0 && top == 0 && right == pixels->width && bottom == pixels->height) return *this;
    BitmapPixels cut{right - left, bottom - top, {}};
    cut.argb.reserve(size_t(cut.width) * size_t(cut.height));
    for (int32_t y = top; y < bottom; ++y) {
        const auto row = pixels->argb.begin() + ptrdiff_t(y) * pixels->width;
        cut.argb.insert(cut.argb.end(), row + left, row + right);
    }
    const Affine moved{t.m11, 0, 0, t.m22, t.dx + left * t.m11, t.dy + top * t.m22};
    return PlacedBitmap{std::make_shared<const BitmapPixels>(std::move(cut)), moved, blend};
}

}  // namespace platform::gfx
