#pragma once
// Reads an enhanced metafile from bytes. The whole file is checked before
// anything is returned: the header and its signature, every record's frame
// (at least its type and size, a multiple of 4, inside the file) and every
// count inside a record. A damaged file gives an error with the byte offset
// where it failed and no partial metafile. Nothing here throws.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

#include "platform/base/result.h"
#include "platform/gfx/emf/records.h"

namespace platform::gfx::emf {

// How much a metafile may hold; a file that holds more is refused as soon as
// the reader meets the record that goes past the bound, with the fault
// ReadFault::PastLimit, since the file may be sound.
struct ReadLimits {
    size_t records = std::numeric_limits<size_t>::max();  // after the header
    size_t points = std::numeric_limits<size_t>::max();   // of all records together (PointCount)
    uint64_t bitmapPixels = std::numeric_limits<uint64_t>::max();  // of all bitmaps together
};

Result<Metafile> Read(std::span<const uint8_t> bytes, const ReadLimits& limits = {});

}  // namespace platform::gfx::emf
