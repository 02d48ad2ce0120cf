#pragma once
// Decoding and encoding of each record's body. Reading and writing a record
// layout sit side by side in record_codec.cpp.

#include <cstdint>
#include <vector>

#include "platform/gfx/emf/byte_cursor.h"
#include "platform/gfx/emf/records.h"

namespace platform::gfx::emf {

inline constexpr uint32_t kSignature = 0x464D4520;  // " EMF"
inline constexpr size_t kRecordFrameSize = 8;       // type and size
inline constexpr size_t kMinHeaderSize = 88;

// Decodes a record of the given type. `record` spans the whole record and
// stands at its first byte after the type and size. Returns nullptr on
// success or the reason the record is damaged.
// A type this program does not play decodes as Unknown.
const char* DecodeRecord(uint32_t type, ByteCursor record, Record& out);

// Appends the record, framed with its type and size, in the form the reader
// decodes. The header's byte and record counts are written as they are held.
void EncodeRecord(const Record& record, std::vector<uint8_t>& out);

}  // namespace platform::gfx::emf
