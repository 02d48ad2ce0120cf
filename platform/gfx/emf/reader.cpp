/*
 * Reads a whole metafile out of a byte span into decoded records, failing with the byte offset of
 * the first bad record. Each pass frames one record, carves its bytes into a cursor of their own
 * and hands the body to DecodeRecord. The first record must be the header, and its declared byte
 * count then trims the file. Running totals of records, points and bitmap pixels are held against
 * the limits, and reading stops after the Eof record.
 */
#include "platform/gfx/emf/reader.h"

#include <string>

#include "platform/gfx/emf/byte_cursor.h"
#include "platform/gfx/emf/dib.h"
#include "platform/gfx/emf/record_codec.h"

namespace platform::gfx::emf {

namespace {

ReadError Fail(const char* why, size_t offset) { return ReadError::AtOffset(why, offset); }

// E.g. a records limit of 1000 gives the message "more than the 1000 records it is read with",
// tagged as a limit fault rather than damage.
ReadError PastLimit(size_t limit, const char* what, size_t offset) {
    return ReadError::AtOffset("more than the " + std::to_string(limit) + " " + what + " it is read with", offset,
                               ReadFault::PastLimit);
}

struct Frame {
    uint32_t type = 0;
    uint32_t size = 0;
};

// Checks that a record starts here with a sane size; leaves the cursor at
// its first byte.
const char* FrameAt(const ByteCursor& file, Frame& frame) {
    // Works on a copy, so the caller's cursor stays at the record's first byte.
    ByteCursor peek = file;
    if (!peek.ReadU32(frame.type) || !peek.ReadU32(frame.size)) return "record header past the end of the file";
    if (frame.size < kRecordFrameSize) return "record size smaller than its header";
    if (frame.size % 4 != 0) return "record size not a multiple of 4";
    if (frame.size > file.Remaining()) return "record runs past the end of the file";
    return nullptr;
}

}  // namespace

Result<Metafile> Read(std::span<const uint8_t> bytes, const ReadLimits& limits) {
    ByteCursor file(bytes);
    Frame frame;
    if (const char* why = FrameAt(file, frame)) return Fail(why, 0);
    // Here the header is only checked by type and size; the loop's first pass, at offset 0,
    // decodes it.
    if (frame.type != static_cast<uint32_t>(RecordType::Header) || frame.size < kMinHeaderSize)
        return Fail("not an enhanced metafile (no header record)", 0);

    Metafile mf;
    size_t points = 0;
    uint64_t bitmapPixels = 0;
    bool ended = false;
    while (!ended) {
        const size_t offset = file.Offset();
        if (const char* why = FrameAt(file, frame)) return Fail(why, offset);
        ByteCursor record;
        // The size was checked against Remaining just above; the record's cursor holds exactly
        // frame.size bytes, so a decoder cannot read into the next record.
        file.Sub(frame.size, record);
        // Decoders start at the first field after the type and size.
        record.Skip(kRecordFrameSize);
        Record decoded;
        if (const char* why = DecodeRecord(frame.type, record, decoded)) return Fail(why, offset);
        // Only the first pass has offset 0, since every later record begins past the header.
        if (offset == 0) {
            mf.header = std::get<Header>(decoded);
            // Bytes past the size the header declares are not part of the file.
            if (mf.header.bytes > bytes.size()) return Fail("file shorter than its header declares", 0);
            if (mf.header.bytes < frame.size) return Fail("header declares fewer bytes than it holds", 0);
            // The new cursor starts again at byte 0, so the header's own bytes are skipped to
            // reach the next record.
            file = ByteCursor(bytes.first(mf.header.bytes));
            file.Skip(frame.size);
            continue;
        }
        if (frame.type == static_cast<uint32_t>(RecordType::Header))
            return Fail("second header record", offset);
        // Checked before the push, so a limit of N admits exactly N records after the header.
        if (mf.records.size() == limits.records) return PastLimit(limits.records, "records", offset);
        // The totals run across all records read so far, not per record.
        points += PointCount(decoded);
        if (points > limits.points) return PastLimit(limits.points, "points", offset);
        bitmapPixels += BitmapPixelCount(decoded);
        if (bitmapPixels > limits.bitmapPixels) return PastLimit(limits.bitmapPixels, "bitmap pixels", offset);
        // Bytes after the Eof record, up to the header's count, are never read; a file without Eof
        // ends in a framing fault instead.
        ended = frame.type == static_cast<uint32_t>(RecordType::Eof);
        mf.records.push_back(std::move(decoded));
    }
    return mf;
}

}  // namespace platform::gfx::emf
