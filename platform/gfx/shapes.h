#pragma once
// Vector shapes as a metafile's drawing leaves them: paths with a fill, a
// stroke or both, in the picture's own device space. Plain C++, so pictures
// can be drawn on any canvas (QPainter, a recorder, the metafile writer).

#include <cmath>
#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gfx/clip/clip.h"
#include "platform/gfx/path.h"

namespace platform::gfx {

struct Color {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

enum class LineCap { Round, Square, Flat };
enum class LineJoin { Round, Bevel, Miter };

struct Fill {
    Color color;
    FillRule rule = FillRule::EvenOdd;
    friend bool operator==(const Fill&, const Fill&) = default;
};

// A stroke's dash pattern: on, off, ... lengths. The entries are kept once
// and shared by every copy, so strokes copied into many shapes or saved
// states copy no entries.
class DashPattern {
public:
    DashPattern() = default;
    DashPattern(std::initializer_list<double> entries) : DashPattern(std::vector<double>(entries)) {}
    explicit DashPattern(std::vector<double> entries)
        : entries_(entries.empty() ? nullptr : std::make_shared<const std::vector<double>>(std::move(entries))) {}

    const double* begin() const { return entries_ ? entries_->data() : nullptr; }
    const double* end() const { return entries_ ? entries_->data() + entries_->size() : nullptr; }
    size_t size() const { return entries_ ? entries_->size() : 0; }
    bool empty() const { return !entries_; }
    void clear() { entries_.reset(); }
    // Whether the two share their entries: one was copied from the other.
    bool SharesEntriesWith(const DashPattern& other) const { return entries_ == other.entries_; }
    friend bool operator==(const DashPattern& a, const DashPattern& b) { return std::ranges::equal(a, b); }

private:
    std::shared_ptr<const std::vector<double>> entries_;
};

struct Stroke {
    Color color;
    double width = 0;       // picture units; ignored when cosmetic
    bool cosmetic = true;   // one pixel wide wherever it is drawn
    LineCap cap = LineCap::Round;
    LineJoin join = LineJoin::Round;
    DashPattern dashes;     // in multiples of the width; empty: solid
    // Of a miter join's length, inner corner to outer tip, to the width, as a
    // device context measures it: the tip reaches half of it from the corner.
    double miterLimit = 4;
    friend bool operator==(const Stroke&, const Stroke&) = default;
};

// A bitmap's pixels: premultiplied 0xAARRGGBB, rows from the top.
struct BitmapPixels {
    int32_t width = 0, height = 0;
    std::vector<uint32_t> argb;
};

// How a bitmap's pixels combine with what lies below: painted over it, or
// multiplied, screened or differenced with it, which on pure colours are
// the bitwise AND, OR and XOR of a metafile's raster operations. Over
// transparent pixels each paints the bitmap; its transparent pixels leave
// what is below.
enum class BitmapBlend { Over, Multiply, Screen, Difference };

// A bitmap drawn by a shape: its pixels, shared by every copy and never
// changed, the transform from its pixel space (0, 0 .. width, height) to
// the picture's, and how it blends.
struct PlacedBitmap {
    std::shared_ptr<const BitmapPixels> pixels;
    Affine toPicture;
    BitmapBlend blend = BitmapBlend::Over;

    // The box of its corners in the picture's units.
    RectD Box() const;
    bool AllFinite() const;
};

struct Shape {
    Path path;
    std::optional<Fill> fill;      // painted first
    std::optional<Stroke> stroke;  // then this
    Clip clip = {};                // where any of them may paint
    // Painted last, shared by every copy of the shape; a bitmap's shape has
    // no path.
    std::shared_ptr<const PlacedBitmap> bitmap = {};
};

// Something that draws shapes, each mapped by a transform from picture space
// to its own space.
class ShapeCanvas {
public:
    virtual ~ShapeCanvas() = default;
    virtual void DrawShape(const Shape& shape, const Affine& toCanvas) = 0;
};

}  // namespace platform::gfx
