/*
 * Turns bitmap records into placed pixel images. TransferOf gives each record's source and
 * destination rectangles. PlaceBitmap checks the raster operation and the bitmap, decodes only the
 * pixel box the source reaches, adjusts those pixels for the operation, and returns them with a
 * transform to the device and a blend mode. PaintsWithoutSource tells apart the operations that
 * need no bitmap, and InvertingPixel draws the inverting ones as one stretched pixel.
 */
#include "platform/gfx/emf/bitmap_play.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform::gfx::emf {

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;
// XOR with this mask flips red, green and blue and keeps alpha.
constexpr uint32_t kColorBits = 0x00FFFFFFu;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;

// What a raster operation that reads the source does with it.
struct SourceOp {
    BitmapBlend blend = BitmapBlend::Over;
    bool invert = false;
    std::optional<uint32_t> unchanging;  // the pixel that leaves the destination as it is
};

// Only these five operations map to a blend. Any other rop gives nullopt, which
// SourceNotDrawnReason reports as not drawn.
std::optional<SourceOp> SourceOpOf(uint32_t rop) {
    switch (rop) {
    case rop::kSrcCopy: return SourceOp{};
    case rop::kNotSrcCopy: return SourceOp{BitmapBlend::Over, true, std::nullopt};
    case rop::kSrcAnd: return SourceOp{BitmapBlend::Multiply, false, kOpaqueWhite};
    case rop::kSrcPaint: return SourceOp{BitmapBlend::Screen, false, kOpaque};
    case rop::kSrcInvert: return SourceOp{BitmapBlend::Difference, false, kOpaque};
    default: return std::nullopt;
    }
}

RectD Box(double x, double y, double cx, double cy) { return {x, y, x + cx, y + cy}; }

// Finite, with an area: a source transform may make either side anything.
bool HasArea(const RectD& r) { return std::isfinite(r.Width()) && std::isfinite(r.Height()) && r.Width() != 0 && r.Height() != 0; }

// The whole pixels the rectangle reaches, within the bitmap.
PixelBox PixelsUnder(const RectD& src, const DibLayout& layout) {
    // Clamping to 0 through the bitmap's size keeps only the pixels that exist. For example, a
    // source from 2.5 to 10.2 on an 8-wide bitmap gives columns 2 to 8.
    const auto clampTo = [](double v, int32_t most) { return int32_t(std::clamp(v, 0.0, double(most))); };
    return {clampTo(std::floor(std::min(src.left, src.right)), layout.width),
            clampTo(std::floor(std::min(src.top, src.bottom)), layout.height),
            clampTo(std::ceil(std::max(src.left, src.right)), layout.width),
            clampTo(std::ceil(std::max(src.top, src.bottom)), layout.height)};
}

// From the pixels of `box` (0, 0 at its corner) to the destination.
Affine BoxToDest(const PixelBox& box, const BitmapTransfer& t) {
    // The scales are signed, so a reversed side mirrors the bitmap. For example, a source from 0
    // to 10 drawn to a destination from 100 to 80 gives sx = -2, and a box starting at pixel 3
    // lands at 100 + 3 * -2 = 94.
    const double sx = t.dest.Width() / t.src.Width(), sy = t.dest.Height() / t.src.Height();
    return {sx, 0, 0, sy, t.dest.left + (box.left - t.src.left) * sx, t.dest.top + (box.top - t.src.top) * sy};
}

// Inversion comes before the comparison. NOTSRCCOPY has no unchanging pixel, so nothing is cleared
// for it. For the masks, a pixel exactly equal to the unchanging one, alpha included, becomes 0,
// fully transparent.
void Prepare(BitmapPixels& pixels, const SourceOp& op) {
    for (uint32_t& p : pixels.argb) {
        if (op.invert) p ^= kColorBits;
        if (op.unchanging && p == *op.unchanging) p = 0;
    }
}

}  // namespace

template <RecordType T>
BitmapTransfer TransferOf(const Blt<T>& r) {
    // BitBlt's source size is taken from its destination size; StretchBlt has a source size of its
    // own.
    const SizeL size = T == RecordType::StretchBlt ? r.srcSize : r.destSize;
    // Only the two mapped corners form the source rectangle.
    const Affine xform{r.srcXform.m11, r.srcXform.m12, r.srcXform.m21, r.srcXform.m22, r.srcXform.dx, r.srcXform.dy};
    const PointD a = xform.Map({double(r.src.x), double(r.src.y)});
    const PointD b = xform.Map({double(r.src.x) + size.cx, double(r.src.y) + size.cy});
    return {{a.x, a.y, b.x, b.y}, Box(r.dest.x, r.dest.y, r.destSize.cx, r.destSize.cy)};
}
template BitmapTransfer TransferOf(const BitBlt&);
template BitmapTransfer TransferOf(const StretchBlt&);

namespace {

// Source rectangles of bottom-up bitmaps are counted from their bottom row.
RectD SourceBox(double x, double y, SizeL size, const DibLayout& layout) {
    // For example, on a bottom-up bitmap 100 rows high, a source at y = 10 that is 20 rows high
    // starts at row 100 - 10 - 20 = 70 from the top.
    const double top = layout.topDown ? y : layout.height - y - size.cy;
    return Box(x, top, size.cx, size.cy);
}

}  // namespace

BitmapTransfer TransferOf(const StretchDIBits& r, const DibLayout& layout) {
    return {SourceBox(r.src.x, r.src.y, r.srcSize, layout), Box(r.dest.x, r.dest.y, r.destSize.cx, r.destSize.cy)};
}

// The layout is that of the scan lines the bits hold: the source's rows are
// counted from the first of them.
BitmapTransfer TransferOf(const SetDIBitsToDevice& r, const DibLayout& layout, PointD at) {
    // Rows are counted from startScan. For example, y = 50 with startScan 40 reads row 10 of the
    // held lines.
    return {SourceBox(r.src.x, double(r.src.y) - r.startScan, r.srcSize, layout),
            Box(at.x, at.y, r.srcSize.cx, r.srcSize.cy)};
}

bool PaintsWithoutSource(uint32_t rop) {
    constexpr uint32_t kWithoutSource[] = {rop::kPatCopy, rop::kBlackness, rop::kWhiteness, rop::kDstInvert,
                                           rop::kPatInvert};
    return std::ranges::find(kWithoutSource, rop) != std::end(kWithoutSource);
}

const char* SourceNotDrawnReason(const Dib& dib, const DibLayout& layout, uint32_t rop) {
    if (!SourceOpOf(rop)) return "raster operations other than copies and masks are not drawn";
    return DibNotDrawnReason(dib, layout);
}

std::optional<PlacedBitmap> PlaceBitmap(const Dib& dib, const DibLayout& layout, const BitmapTransfer& transfer,
                                        uint32_t rop, const Affine& toDevice) {
    // op is dereferenced only after SourceNotDrawnReason has returned null, which requires
    // SourceOpOf to have found the rop.
    const auto op = SourceOpOf(rop);
    if (SourceNotDrawnReason(dib, layout, rop)) return std::nullopt;
    // A zero or non-finite side would make BoxToDest divide by zero or spread infinities.
    if (!HasArea(transfer.src) || !HasArea(transfer.dest)) return std::nullopt;
    const PixelBox box = PixelsUnder(transfer.src, layout);
    // A source lying wholly outside the bitmap clamps to an empty box.
    if (box.Width() <= 0 || box.Height() <= 0) return std::nullopt;
    BitmapPixels pixels = DecodeDib(dib, layout, box);
    Prepare(pixels, *op);
    return PlacedBitmap{std::make_shared<const BitmapPixels>(std::move(pixels)), toDevice.After(BoxToDest(box, transfer)),
                        op->blend};
}

PlacedBitmap InvertingPixel(Color color, const Affine& unitToDevice) {
    // The colour is packed as opaque ARGB. A difference with white inverts what is below, and a
    // difference with black leaves it unchanged.
    const uint32_t argb = kOpaque | uint32_t(color.r) << 16 | uint32_t(color.g) << 8 | color.b;
    return {std::make_shared<const BitmapPixels>(BitmapPixels{1, 1, {argb}}), unitToDevice, BitmapBlend::Difference};
}

}  // namespace platform::gfx::emf
