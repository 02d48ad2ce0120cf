#pragma once
// Clips worked out on a device's pixels as coverage masks (Qt back end).
// A mask is made by Qt's own raster engine filling the area, so it samples
// the area as Qt samples a clip path set on a painter; masks combine pixel
// by pixel, and a draw under a mask leaves each pixel as Qt leaves it under
// a clip path of the same coverage. A clip drawn through masks then differs
// from the same clip set as paths by rounding alone, and the two meet
// without a seam.

#include <QPainterPath>
#include <QRect>
#include <QTransform>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gfx/clip/clip.h"

class QPainter;

namespace platform::gfx {

// Coverage of a clip on a device's pixels, 0 to 255 a pixel, within a box
// and none outside it. It holds a byte for each pixel of its box, or none
// when it covers its box wholly.
class ClipMask {
public:
    // Covers nothing.
    ClipMask() = default;
    // Covers every pixel of the box cut to the device wholly.
    static ClipMask Solid(const QRect& box, const QRect& device);
    static ClipMask Everywhere(const QRect& device) { return Solid(device, device); }
    // The area, in the device's pixels with its own fill rule, as Qt samples
    // it set as a clip path, with no transform, on a painter of the device
    // antialiased or not, and cut to the device.
    static ClipMask OfArea(const QPainterPath& onDevice, const QRect& device, bool antialiased = true);

    // This mask combined with another of the same device, pixel by pixel,
    // with coverages a (this) and b in 0..1: And ab, Or a+b-ab, Xor a+b-2ab,
    // Diff a(1-b) (this less the other), each rounded to the nearest level.
    ClipMask Combined(ClipOp op, const ClipMask& other) const;

    // The coverage at a pixel of the device.
    uint8_t At(int x, int y) const;
    // The coverage of `width` pixels of row `y` from `left`, into `out`.
    void Row(int y, int left, int width, uint8_t* out) const;
    // Where coverage may be non-zero: an area's control points' box out to
    // whole pixels; of masks combined, where both are for And, the left
    // one's for Diff, the box round both for Or and Xor; cut to the device.
    const QRect& Box() const { return box_; }
    bool Empty() const { return box_.isEmpty(); }
    // Covers its box wholly, holding no bytes.
    bool IsSolid() const { return !box_.isEmpty() && coverage_.empty(); }
    // The bytes held.
    size_t Bytes() const { return coverage_.size(); }

private:
    ClipMask(const QRect& box, std::vector<uint8_t> coverage) : box_(box), coverage_(std::move(coverage)) {}
    QRect box_;
    std::vector<uint8_t> coverage_;  // the box's rows, top first
};

// Whether Qt sets the path (device pixels) as a clip rectangle of whole
// pixels, with no clip before it or over a clip rectangle: a rectangle drawn
// from its top left corner rightwards.
bool SetAsClipRectangle(const QPainterPath& path, const QRect& device);

// Draws what `draw` paints, clipped by the mask, on a painter of a 32-bit
// QImage (every device this program draws on): each pixel ends as Qt leaves
// it under an antialiased clip path of the mask's coverage, over any clip
// the painter has, whatever the painter's composition: the pixel as it was
// blended with the pixel as drawn unclipped by the coverage. `reach` bounds,
// in device pixels, where draw() may paint (the drawn shape's box with its
// pen and antialiasing); nothing is painted outside it. `draw` may paint on
// a copy of part of the device: the painter it is handed has the state and
// transform of `painter`, moved onto that copy, and any transform it sets
// on it must be followed by `deviceToPainter`. Only the pixels of reach ∩
// the mask's box ∩ the device are copied, drawn and blended.
void DrawUnderMask(QPainter& painter, const ClipMask& mask, const QRect& reach,
                      const std::function<void(QPainter&, const QTransform& deviceToPainter)>& draw);

}  // namespace platform::gfx
