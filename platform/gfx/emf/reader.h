#pragma once
// Reads an enhanced metafile from bytes. The whole file is checked before
// anything is returned: the header and its signature, every record's frame
// (at least its type and size, a multiple of 4, inside the file) and every
// count inside a record. A damaged file gives an error with the byte offset
// where it failed and no partial metafile. Nothing here throws.

#include <cstdint>
#include <span>

#include "platform/base/result.h"
#include "platform/gfx/emf/records.h"

namespace platform::gfx::emf {

Result<Metafile> Read(std::span<const uint8_t> bytes);

}  // namespace platform::gfx::emf
