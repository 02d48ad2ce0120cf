#pragma once
// How the player draws bitmap records: which part of the bitmap lands where,
// and what a raster operation makes of its pixels on a picture, where what
// lies below may be transparent.

#include <cstdint>
#include <optional>

#include "platform/gfx/emf/dib.h"
#include "platform/gfx/emf/records.h"
#include "platform/gfx/shapes.h"

namespace platform::gfx::emf {

// A bitmap record's source rectangle, in its bitmap's pixels from the
// top-left corner, and its destination rectangle; a side of either running
// backwards mirrors the bitmap.
struct BitmapTransfer {
    RectD src;
    RectD dest;
};

template <RecordType T>
BitmapTransfer TransferOf(const Blt<T>& r);
// Source rectangles of bottom-up bitmaps count their rows from the bottom.
BitmapTransfer TransferOf(const StretchDIBits& r, const DibLayout& layout);
// The destination here is in device pixels: the bitmap is set unscaled at
// the device point `at`. The layout is that of the scan lines the record's
// bits hold (HeldBy); rows of the source outside them are not drawn.
BitmapTransfer TransferOf(const SetDIBitsToDevice& r, const DibLayout& layout, PointD at);

// Whether the raster operation paints the destination without reading a
// bitmap: with the brush (PATCOPY), black, white, or inverting it
// (DSTINVERT, PATINVERT).
bool PaintsWithoutSource(uint32_t rop);

// Why a raster operation that reads the bitmap draws nothing of it: the
// operation is not one that copies or masks, or the bitmap is not drawn
// (DibNotDrawnReason); nullptr when it draws.
const char* SourceNotDrawnReason(const Dib& dib, const DibLayout& layout, uint32_t rop);

// The part of the bitmap the transfer reads, decoded and made ready for the
// raster operation, placed through `toDevice` (from the destination's
// units); nothing when it reads no pixel or SourceNotDrawnReason gives a
// reason. SRCCOPY and NOTSRCCOPY paint it over what is below; SRCAND,
// SRCPAINT and SRCINVERT multiply, screen or difference it, the pixels that
// would leave the destination unchanged (white, black, black) made
// transparent.
std::optional<PlacedBitmap> PlaceBitmap(const Dib& dib, const DibLayout& layout, const BitmapTransfer& transfer,
                                        uint32_t rop, const Affine& toDevice);

// One pixel of `color` stretched over the unit square, blended as a
// difference with what is below: DSTINVERT in white, PATINVERT in the
// brush's colour.
PlacedBitmap InvertingPixel(Color color, const Affine& unitToDevice);

}  // namespace platform::gfx::emf
