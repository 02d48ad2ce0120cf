#pragma once
// The work and memory of clips worked out on a device's pixels as coverage
// masks (qt/clip_mask.h), from the boxes involved alone, so that a model of
// the drawing's cost charges what the masks do. Boxes are in device pixels,
// already cut to the device.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/base/geometry.h"
#include "platform/gfx/clip.h"

namespace platform::gfx {

// The pixels of a box; none for an empty one.
inline int64_t MaskPixels(const Rect& box) {
    return box.IsEmpty() ? 0 : int64_t(box.Width()) * int64_t(box.Height());
}

// Where a mask's coverage may be non-zero: a filled area's box is its
// control points' box, out to whole pixels, cut to the device.
inline Rect MaskBoxOf(const RectD& controlPoints, const Rect& device) {
    // Clamped before rounding, so that any coordinates, however far, fit.
    const auto within = [](double v, int32_t low, int32_t high) {
        return std::isnan(v) ? low : int32_t(std::clamp(v, double(low), double(high)));
    };
    const Rect box{within(std::floor(controlPoints.left), device.left, device.right),
                   within(std::floor(controlPoints.top), device.top, device.bottom),
                   within(std::ceil(controlPoints.right), device.left, device.right),
                   within(std::ceil(controlPoints.bottom), device.top, device.bottom)};
    return box.IsEmpty() ? Rect{} : box;
}

// Where two masks combined may be non-zero: both boxes for And, the left
// one's for Diff, the box round both for Or and Xor.
inline Rect CombinedMaskBox(ClipOp op, const Rect& left, const Rect& right) {
    const Rect both{std::max(left.left, right.left), std::max(left.top, right.top),
                    std::min(left.right, right.right), std::min(left.bottom, right.bottom)};
    switch (op) {
    case ClipOp::And: return both.IsEmpty() ? Rect{} : both;
    case ClipOp::Diff: return left;
    case ClipOp::Or:
    case ClipOp::Xor: break;
    }
    if (left.IsEmpty()) return right;
    if (right.IsEmpty()) return left;
    return {std::min(left.left, right.left), std::min(left.top, right.top), std::max(left.right, right.right),
            std::max(left.bottom, right.bottom)};
}

// Whether two masks combined cover the result's box (CombinedMaskBox)
// wholly, seen from their boxes and whether each covers its own wholly:
// then no pixel need be worked out.
inline bool SolidWhenCombined(ClipOp op, bool aSolid, const Rect& a, bool bSolid, const Rect& b, const Rect& box) {
    const bool meet = !a.IsEmpty() && !b.IsEmpty() && std::max(a.left, b.left) < std::min(a.right, b.right) &&
                      std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
    switch (op) {
    case ClipOp::And: return aSolid && bSolid;
    case ClipOp::Or: return (aSolid && a == box) || (bSolid && b == box);
    case ClipOp::Xor: return !meet && ((aSolid && a == box) || (bSolid && b == box));
    case ClipOp::Diff: return aSolid && !meet;
    }
    return false;
}

// An area made a mask: each pixel of its box is cleared and written once,
// besides the rasterizer's walk of the area's edges, which is a fill's.
inline int64_t MaskOfAreaWork(const Rect& box) { return MaskPixels(box); }
// Two masks combined: each pixel of the result's box once.
inline int64_t CombinedMaskWork(ClipOp op, const Rect& left, const Rect& right) {
    return MaskPixels(CombinedMaskBox(op, left, right));
}
// A draw under a mask: the pixels of where it may paint, cut to the mask's
// box and the device, are copied, drawn on and blended back, besides the
// draw's own work there.
inline int64_t UnderMaskWork(const Rect& reachInMask) { return MaskPixels(reachInMask); }

// The bytes a mask keeps (one a pixel of its box, none for a solid box) and
// the most a draw under it holds at once (two 32-bit copies of its pixels).
inline constexpr int64_t kMaskBytesPerPixel = 1;
inline constexpr int64_t kUnderMaskBytesPerPixel = 8;

}  // namespace platform::gfx
