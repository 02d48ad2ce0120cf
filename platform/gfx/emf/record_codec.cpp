/*
 * Turns record bodies into typed records and back. Each layout has a Decode that reads fields from
 * a cursor already past the record's type and size, returning nullptr or a reason, and an Encode
 * that appends the same fields through ByteWriter. A table indexed by type number binds each
 * decoded type to its format name and decoder. DecodeRecord looks the type up and falls back to
 * Unknown; EncodeRecord writes the frame, lets std::visit pick the Encode overload, pads to 4
 * bytes and patches the size in. Counts read from the file are checked with CanHold before any
 * vector is sized from them.
 */
#include "platform/gfx/emf/record_codec.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/gfx/emf/dib.h"

namespace platform::gfx::emf {

namespace {

// Where Encode puts the description: frame 8, bounds and frame 32, four U32 16, handles and
// reserved 4, three description and palette U32 12, device and millimeter sizes 16, three more U32
// 12 and the micrometer size 8 add up to 108.
constexpr size_t kHeaderWrittenSize = 108;  // with both header extensions

// ---- appending bytes -------------------------------------------------------

class ByteWriter {
public:
    // Appends to the caller's vector, held by reference, so that vector must outlive the writer.
    explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}
    // Each value goes out as its bytes in the host's memory order.
    void U32(uint32_t v) { Put(&v, 4); }
    void I32(int32_t v) { Put(&v, 4); }
    void U16(uint16_t v) { Put(&v, 2); }
    void U8(uint8_t v) { Put(&v, 1); }
    void I16(int16_t v) { Put(&v, 2); }
    void F32(float v) { Put(&v, 4); }
    // Built-in comma operators run left to right, so x is written before y; the same holds for the
    // other writers of several fields.
    void Point(PointL p) { I32(p.x), I32(p.y); }
    void Size(SizeL s) { I32(s.cx), I32(s.cy); }
    void Rect(const RectL& r) { I32(r.left), I32(r.top), I32(r.right), I32(r.bottom); }
    void Xf(const Xform& x) { F32(x.m11), F32(x.m12), F32(x.m21), F32(x.m22), F32(x.dx), F32(x.dy); }
    void Bytes(const std::vector<uint8_t>& bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }
    // Pads the whole buffer's length, not the record's, to a multiple of 4 with zero bytes; a
    // length of 10 gets two zeros.
    void PadTo4() {
        while (out_.size() % 4) out_.push_back(0);
    }

private:
    void Put(const void* p, size_t n) {
        auto b = static_cast<const uint8_t*>(p);
        out_.insert(out_.end(), b, b + n);
    }
    std::vector<uint8_t>& out_;
};

// ---- reading helpers -------------------------------------------------------

constexpr const char* kShort = "record shorter than its fields";

// Each reader stops at the first field that runs out and returns false; fields read before that
// one stay written.
bool Read(ByteCursor& c, PointL& p) { return c.ReadI32(p.x) && c.ReadI32(p.y); }
bool Read(ByteCursor& c, SizeL& s) { return c.ReadI32(s.cx) && c.ReadI32(s.cy); }
bool Read(ByteCursor& c, RectL& r) { return c.ReadI32(r.left) && c.ReadI32(r.top) && c.ReadI32(r.right) && c.ReadI32(r.bottom); }
bool Read(ByteCursor& c, Xform& x) {
    return c.ReadF32(x.m11) && c.ReadF32(x.m12) && c.ReadF32(x.m21) && c.ReadF32(x.m22) && c.ReadF32(x.dx) &&
           c.ReadF32(x.dy);
}

// Compact records store each coordinate as a signed 16-bit value, widened here to PointL.
bool ReadPoint16(ByteCursor& c, PointL& p) {
    int16_t x, y;
    if (!c.ReadI16(x) || !c.ReadI16(y)) return false;
    p = {x, y};
    return true;
}

// The record types whose points take 4 bytes (two 16-bit values) instead of 8.
constexpr bool IsCompact(RecordType t) {
    return t == RecordType::PolyBezier16 || t == RecordType::Polygon16 || t == RecordType::Polyline16 ||
           t == RecordType::PolyBezierTo16 || t == RecordType::PolylineTo16 || t == RecordType::PolyPolyline16 ||
           t == RecordType::PolyPolygon16 || t == RecordType::PolyDraw16;
}

// Reads `count` points of the record's width, after checking they fit.
template <RecordType T>
const char* ReadPoints(ByteCursor& c, uint64_t count, std::vector<PointL>& points) {
    constexpr size_t kPointSize = IsCompact(T) ? 4 : 8;
    // The count comes from the file, so it is checked against the bytes left before the vector is
    // sized; a count of a million in a record of a few hundred bytes is refused without
    // allocating.
    if (!c.CanHold(count, kPointSize)) return "point count exceeds the record";
    points.resize(count);
    for (auto& p : points)
        if (!(IsCompact(T) ? ReadPoint16(c, p) : Read(c, p))) return kShort;
    return nullptr;
}

template <RecordType T>
void WritePoints(ByteWriter& w, const std::vector<PointL>& points) {
    for (const auto& p : points) {
        // Compact records narrow each coordinate to 16 bits, the reverse of ReadPoint16.
        if constexpr (IsCompact(T))
            w.I16(static_cast<int16_t>(p.x)), w.I16(static_cast<int16_t>(p.y));
        else
            w.Point(p);
    }
}

// ---- one function pair per layout -----------------------------------------

// Header: fixed fields, then the description, which must lie inside the record.
const char* Decode(ByteCursor& c, Header& h) {
    // Offsets inside the header count from the record's first byte, so the frame the cursor has
    // already passed is added back.
    const size_t recordSize = c.Remaining() + kRecordFrameSize;
    uint32_t signature, nDescription, offDescription, nPalEntries;
    uint16_t reserved;
    // Fields in their stored order; reserved and the palette count are read only to step over
    // them.
    if (!Read(c, h.bounds) || !Read(c, h.frame) || !c.ReadU32(signature) || !c.ReadU32(h.version) ||
        !c.ReadU32(h.bytes) || !c.ReadU32(h.records) || !c.ReadU16(h.handles) || !c.ReadU16(reserved) ||
        !c.ReadU32(nDescription) || !c.ReadU32(offDescription) || !c.ReadU32(nPalEntries) || !Read(c, h.device) ||
        !Read(c, h.millimeters))
        return "header record shorter than its fields";
    if (signature != kSignature) return "not an enhanced metafile (bad signature)";
    // With no description, its offset is never looked at.
    if (nDescription == 0) return nullptr;
    // The offset may not lie below kMinHeaderSize or past the record, and the units must fit in
    // the bytes after it; dividing the room by 2 keeps 2 * nDescription from overflowing. E.g. a
    // 120-byte record with offset 108 holds at most 6 units.
    if (offDescription < kMinHeaderSize || offDescription > recordSize ||
        nDescription > (recordSize - offDescription) / 2)
        return "description outside the header record";
    h.description.resize(nDescription);
    for (uint32_t i = 0; i < nDescription; ++i) {
        uint16_t unit = 0;
        // Read at its offset rather than in sequence, since the description need not follow the
        // fixed fields directly; the offset counts from the record's first byte, as the check
        // above does.
        c.PeekAt(offDescription + 2 * i, &unit, 2);
        h.description[i] = static_cast<char16_t>(unit);
    }
    while (!h.description.empty() && h.description.back() == u'\0') h.description.pop_back();
    return nullptr;
}

void Encode(ByteWriter& w, const Header& h) {
    // The description is stored with two terminating zeros: one after the
    // application's name part, one at the end, as the format expects.
    std::u16string text = h.description;
    // E.g. a two-unit text gains a zero here to make three, and nDescription becomes 4, the fourth
    // unit being the zero written after the text.
    if (!text.empty()) text += u'\0';
    const uint32_t nDescription = text.empty() ? 0 : static_cast<uint32_t>(text.size() + 1);
    w.Rect(h.bounds), w.Rect(h.frame);
    w.U32(kSignature), w.U32(h.version), w.U32(h.bytes), w.U32(h.records);
    w.U16(h.handles), w.U16(0);
    // The description's offset is 108, right after the fixed fields, or 0 when there is none; the
    // palette count is 0.
    w.U32(nDescription), w.U32(nDescription ? kHeaderWrittenSize : 0), w.U32(0);
    w.Size(h.device), w.Size(h.millimeters);
    w.U32(0), w.U32(0), w.U32(0);  // no pixel format, not OpenGL
    // The size in micrometers, derived from millimeters: 210 mm becomes 210000.
    w.Size({h.millimeters.cx * 1000, h.millimeters.cy * 1000});
    for (char16_t ch : text) w.U16(ch);
    if (nDescription) w.U16(0);
}

// The palette fields are read so that a short record is refused, then dropped; no palette is kept.
const char* Decode(ByteCursor& c, Eof&) {
    uint32_t nPalEntries, offPalEntries, sizeLast;
    if (!c.ReadU32(nPalEntries) || !c.ReadU32(offPalEntries) || !c.ReadU32(sizeLast)) return kShort;
    return nullptr;
}
// No palette entries; offPalEntries 16 is the byte after the frame and those two fields, and
// sizeLast 20 is the record's whole size, 8 for the frame plus 12 for the fields.
void Encode(ByteWriter& w, const Eof&) { w.U32(0), w.U32(16), w.U32(20); }

// Records with no body read and write nothing past the frame.
template <RecordType T>
const char* Decode(ByteCursor&, Bare<T>&) { return nullptr; }
template <RecordType T>
void Encode(ByteWriter&, const Bare<T>&) {}

template <RecordType T>
const char* Decode(ByteCursor& c, Value<T>& r) { return c.ReadU32(r.value) ? nullptr : kShort; }
template <RecordType T>
void Encode(ByteWriter& w, const Value<T>& r) { w.U32(r.value); }

template <RecordType T>
const char* Decode(ByteCursor& c, PointRecord<T>& r) { return Read(c, r.point) ? nullptr : kShort; }
template <RecordType T>
void Encode(ByteWriter& w, const PointRecord<T>& r) { w.Point(r.point); }

template <RecordType T>
const char* Decode(ByteCursor& c, SizeRecord<T>& r) { return Read(c, r.size) ? nullptr : kShort; }
template <RecordType T>
void Encode(ByteWriter& w, const SizeRecord<T>& r) { w.Size(r.size); }

template <RecordType T>
const char* Decode(ByteCursor& c, BoxRecord<T>& r) { return Read(c, r.box) ? nullptr : kShort; }
template <RecordType T>
void Encode(ByteWriter& w, const BoxRecord<T>& r) { w.Rect(r.box); }

// Layout: bounds, point count, then the points at the record's width.
template <RecordType T>
const char* Decode(ByteCursor& c, Poly<T>& r) {
    uint32_t count;
    if (!Read(c, r.bounds) || !c.ReadU32(count)) return kShort;
    return ReadPoints<T>(c, count, r.points);
}
template <RecordType T>
void Encode(ByteWriter& w, const Poly<T>& r) {
    w.Rect(r.bounds), w.U32(static_cast<uint32_t>(r.points.size()));
    WritePoints<T>(w, r.points);
}

template <RecordType T>
const char* Decode(ByteCursor& c, PolyPoly<T>& r) {
    uint32_t nPolys, total;
    if (!Read(c, r.bounds) || !c.ReadU32(nPolys) || !c.ReadU32(total)) return kShort;
    // The run counts are bounded by the record before the vector is sized.
    if (!c.CanHold(nPolys, 4)) return "run count exceeds the record";
    r.counts.resize(nPolys);
    // Summed in 64 bits, so many large 32-bit runs cannot wrap around.
    uint64_t sum = 0;
    for (auto& n : r.counts) {
        // CanHold has already shown that every run count is present.
        c.ReadU32(n);
        sum += n;
    }
    // The runs must add up exactly: counts 3 and 4 need a total of 7.
    if (sum != total) return "run lengths do not add up to the point count";
    // The total itself is checked against the bytes left inside ReadPoints.
    return ReadPoints<T>(c, total, r.points);
}
template <RecordType T>
void Encode(ByteWriter& w, const PolyPoly<T>& r) {
    // Layout: bounds, number of runs, total points, each run's length, then the points.
    w.Rect(r.bounds), w.U32(static_cast<uint32_t>(r.counts.size())), w.U32(static_cast<uint32_t>(r.points.size()));
    for (uint32_t n : r.counts) w.U32(n);
    WritePoints<T>(w, r.points);
}

template <RecordType T>
const char* Decode(ByteCursor& c, ArcRecord<T>& r) {
    // Layout: bounding box, then the start and end points.
    return Read(c, r.box) && Read(c, r.start) && Read(c, r.end) ? nullptr : kShort;
}
template <RecordType T>
void Encode(ByteWriter& w, const ArcRecord<T>& r) { w.Rect(r.box), w.Point(r.start), w.Point(r.end); }

const char* Decode(ByteCursor& c, AngleArc& r) {
    // Layout: center, radius, then the start and sweep angles as floats.
    return Read(c, r.center) && c.ReadU32(r.radius) && c.ReadF32(r.startAngle) && c.ReadF32(r.sweepAngle) ? nullptr
                                                                                                           : kShort;
}
void Encode(ByteWriter& w, const AngleArc& r) { w.Point(r.center), w.U32(r.radius), w.F32(r.startAngle), w.F32(r.sweepAngle); }

const char* Decode(ByteCursor& c, RoundRect& r) { return Read(c, r.box) && Read(c, r.corner) ? nullptr : kShort; }
void Encode(ByteWriter& w, const RoundRect& r) { w.Rect(r.box), w.Size(r.corner); }

template <RecordType T>
const char* Decode(ByteCursor& c, ScaleExtent<T>& r) {
    // The four integers in stored order: x numerator, x denominator, y numerator, y denominator.
    return c.ReadI32(r.xNum) && c.ReadI32(r.xDenom) && c.ReadI32(r.yNum) && c.ReadI32(r.yDenom) ? nullptr : kShort;
}
template <RecordType T>
void Encode(ByteWriter& w, const ScaleExtent<T>& r) { w.I32(r.xNum), w.I32(r.xDenom), w.I32(r.yNum), w.I32(r.yDenom); }

template <RecordType T>
const char* Decode(ByteCursor& c, PolyDrawRecord<T>& r) {
    uint32_t count;
    if (!Read(c, r.bounds) || !c.ReadU32(count)) return kShort;
    // Points come first, then one kind byte per point; whether the kinds form a valid sequence is
    // not checked here but by PolyDrawFault.
    if (const char* why = ReadPoints<T>(c, count, r.points)) return why;
    if (!c.CanHold(count, 1)) return "point kinds exceed the record";
    r.kinds.resize(count);
    for (auto& k : r.kinds) c.ReadU8(k);
    return nullptr;
}
template <RecordType T>
void Encode(ByteWriter& w, const PolyDrawRecord<T>& r) {
    w.Rect(r.bounds), w.U32(static_cast<uint32_t>(r.points.size()));
    WritePoints<T>(w, r.points);
    // The kind bytes follow the points; EncodeRecord pads the record's end to 4 bytes.
    for (uint8_t k : r.kinds) w.U8(k);
}

// ---- regions: a header, then rectangles --------------------------------------

constexpr uint32_t kRegionHeaderSize = 32;
// The only region data type read: a list of rectangles.
constexpr uint32_t kRegionRectangles = 1;
// A RectL is four 32-bit integers.
constexpr uint32_t kRectSize = 16;

// Reads `size` bytes of region data.
const char* ReadRegion(ByteCursor& c, uint32_t size, std::vector<RectL>& rects) {
    // The region gets a cursor of exactly size bytes, so its counts are checked against its own
    // bytes, not the rest of the record.
    ByteCursor data;
    if (!c.Sub(size, data)) return "region data exceeds the record";
    uint32_t headerSize, type, count, rectBytes;
    RectL bounds;
    // The header holds its own size, the type, the rectangle count, the rectangles' byte count and
    // their bounds, 32 bytes in all; the byte count and bounds are not used.
    if (!data.ReadU32(headerSize) || !data.ReadU32(type) || !data.ReadU32(count) || !data.ReadU32(rectBytes) ||
        !Read(data, bounds))
        return "region header shorter than its fields";
    // A larger header's extra bytes are skipped; a smaller one is refused, since its fields would
    // overlap the rectangles.
    if (headerSize < kRegionHeaderSize || !data.Skip(headerSize - kRegionHeaderSize))
        return "region header size out of the record";
    if (type != kRegionRectangles) return "region data not of rectangles";
    if (!data.CanHold(count, kRectSize)) return "region rectangle count exceeds the record";
    rects.resize(count);
    // CanHold has shown that every rectangle is there.
    for (auto& rect : rects) Read(data, rect);
    return nullptr;
}

uint32_t RegionSize(const std::vector<RectL>& rects) {
    return kRegionHeaderSize + kRectSize * static_cast<uint32_t>(rects.size());
}

void WriteRegion(ByteWriter& w, const std::vector<RectL>& rects) {
    // The bounds are the union of all rectangles, starting from the first; an empty list gives a
    // zero rectangle.
    RectL bounds = rects.empty() ? RectL{} : rects.front();
    for (const RectL& r : rects)
        bounds = {std::min(bounds.left, r.left), std::min(bounds.top, r.top), std::max(bounds.right, r.right),
                  std::max(bounds.bottom, r.bottom)};
    // The same 32-byte header ReadRegion reads, with 16 bytes of rectangles each: three rectangles
    // give 48.
    w.U32(kRegionHeaderSize), w.U32(kRegionRectangles), w.U32(static_cast<uint32_t>(rects.size()));
    w.U32(kRectSize * static_cast<uint32_t>(rects.size())), w.Rect(bounds);
    for (const RectL& r : rects) w.Rect(r);
}

const char* Decode(ByteCursor& c, FillRgn& r) {
    uint32_t size;
    // Layout: bounds, region size, brush index, then the region.
    if (!Read(c, r.bounds) || !c.ReadU32(size) || !c.ReadU32(r.brush)) return kShort;
    return ReadRegion(c, size, r.rects);
}
void Encode(ByteWriter& w, const FillRgn& r) {
    w.Rect(r.bounds), w.U32(RegionSize(r.rects)), w.U32(r.brush);
    WriteRegion(w, r.rects);
}

const char* Decode(ByteCursor& c, FrameRgn& r) {
    uint32_t size;
    // FrameRgn adds the frame's width and height before the region.
    if (!Read(c, r.bounds) || !c.ReadU32(size) || !c.ReadU32(r.brush) || !Read(c, r.size)) return kShort;
    return ReadRegion(c, size, r.rects);
}
void Encode(ByteWriter& w, const FrameRgn& r) {
    w.Rect(r.bounds), w.U32(RegionSize(r.rects)), w.U32(r.brush), w.Size(r.size);
    WriteRegion(w, r.rects);
}

const char* Decode(ByteCursor& c, PaintRgn& r) {
    uint32_t size;
    if (!Read(c, r.bounds) || !c.ReadU32(size)) return kShort;
    return ReadRegion(c, size, r.rects);
}
void Encode(ByteWriter& w, const PaintRgn& r) {
    w.Rect(r.bounds), w.U32(RegionSize(r.rects));
    WriteRegion(w, r.rects);
}

const char* Decode(ByteCursor& c, ExtSelectClipRgn& r) {
    uint32_t size;
    if (!c.ReadU32(size) || !c.ReadU32(r.mode)) return kShort;
    // A size of 0 stores no region: the mode then applies without one.
    r.hasRegion = size > 0;
    return r.hasRegion ? ReadRegion(c, size, r.rects) : nullptr;
}
void Encode(ByteWriter& w, const ExtSelectClipRgn& r) {
    w.U32(r.hasRegion ? RegionSize(r.rects) : 0), w.U32(r.mode);
    if (r.hasRegion) WriteRegion(w, r.rects);
}

// Comments draw nothing, so a short one is no fault: it has no identifier.
const char* Decode(ByteCursor& c, Comment& r) {
    uint32_t size;
    // Without room for the identifier, it keeps the zero it got from DecodeAs; the comment's data
    // is never kept.
    if (c.ReadU32(size) && size >= sizeof r.identifier) c.ReadU32(r.identifier);
    return nullptr;
}
// Writes a data size equal to the identifier's and just the identifier.
void Encode(ByteWriter& w, const Comment& r) { w.U32(sizeof r.identifier), w.U32(r.identifier); }

const char* Decode(ByteCursor& c, SetWorldTransform& r) { return Read(c, r.xform) ? nullptr : kShort; }
void Encode(ByteWriter& w, const SetWorldTransform& r) { w.Xf(r.xform); }

// Six floats, then a mode value.
const char* Decode(ByteCursor& c, ModifyWorldTransform& r) {
    return Read(c, r.xform) && c.ReadU32(r.mode) ? nullptr : kShort;
}
void Encode(ByteWriter& w, const ModifyWorldTransform& r) { w.Xf(r.xform), w.U32(r.mode); }

// The pen's width is stored as a point; only its x is kept.
const char* Decode(ByteCursor& c, CreatePen& r) {
    PointL width;
    if (!c.ReadU32(r.index) || !c.ReadU32(r.style) || !Read(c, width) || !c.ReadU32(r.color)) return kShort;
    r.width = width.x;
    return nullptr;
}
// The width goes back as a point with y set to 0.
void Encode(ByteWriter& w, const CreatePen& r) { w.U32(r.index), w.U32(r.style), w.Point({r.width, 0}), w.U32(r.color); }

// An optional block named by an offset and a size from the record's start
// must lie inside the record.
bool BlockInside(uint32_t offset, uint32_t size, size_t recordSize) {
    // Size 0 means no block, whatever the offset. Otherwise the block may not start in the frame
    // or past the record, and its size is compared with the room after the offset instead of being
    // added to it, so the check cannot overflow: offset 90 with size 12 fails in a 100-byte
    // record.
    return size == 0 || (offset >= kRecordFrameSize && offset <= recordSize && size <= recordSize - offset);
}

const char* Decode(ByteCursor& c, ExtCreatePen& r) {
    // The pattern offsets count from the record's start.
    const size_t recordSize = c.Remaining() + kRecordFrameSize;
    uint32_t offBmi, cbBmi, offBits, cbBits, nEntries;
    if (!c.ReadU32(r.index) || !c.ReadU32(offBmi) || !c.ReadU32(cbBmi) || !c.ReadU32(offBits) ||
        !c.ReadU32(cbBits) || !c.ReadU32(r.style) || !c.ReadU32(r.width) || !c.ReadU32(r.brushStyle) ||
        !c.ReadU32(r.color) || !c.ReadU32(r.hatch) || !c.ReadU32(nEntries))
        return kShort;
    // The pattern bitmap is only bounds-checked, not copied out.
    if (!BlockInside(offBmi, cbBmi, recordSize) || !BlockInside(offBits, cbBits, recordSize))
        return "pen pattern outside the record";
    // Style entries follow the fixed fields, 4 bytes each.
    if (!c.CanHold(nEntries, 4)) return "style entry count exceeds the record";
    r.styleEntries.resize(nEntries);
    for (auto& e : r.styleEntries) c.ReadU32(e);
    return nullptr;
}
void Encode(ByteWriter& w, const ExtCreatePen& r) {
    // The pattern bitmap's offsets and sizes are written as 0: no pattern is stored.
    w.U32(r.index), w.U32(0), w.U32(0), w.U32(0), w.U32(0);
    w.U32(r.style), w.U32(r.width), w.U32(r.brushStyle), w.U32(r.color), w.U32(r.hatch);
    w.U32(static_cast<uint32_t>(r.styleEntries.size()));
    for (uint32_t e : r.styleEntries) w.U32(e);
}

const char* Decode(ByteCursor& c, CreateBrushIndirect& r) {
    return c.ReadU32(r.index) && c.ReadU32(r.style) && c.ReadU32(r.color) && c.ReadU32(r.hatch) ? nullptr : kShort;
}
void Encode(ByteWriter& w, const CreateBrushIndirect& r) { w.U32(r.index), w.U32(r.style), w.U32(r.color), w.U32(r.hatch); }

// ---- bitmap records -----------------------------------------------------------

// Where a bitmap record's info block and bits lie, from the record's start.
struct DibPlace {
    // Offsets count from the record's first byte, frame included; a size of 0 means the block is
    // absent.
    uint32_t offInfo = 0, infoSize = 0, offBits = 0, bitsSize = 0;
};

// Fixed parts of the bitmap records, frame included: the bitmap follows.
constexpr uint32_t kBitBltFixedSize = 100;
// BitBlt's fixed part is 100 bytes: frame 8, bounds 16, destination point and size 16, rop 4,
// source 8, transform 24, background color and usage 8, DibPlace 16. StretchBlt adds its source
// size, 8 more.
constexpr uint32_t kStretchBltFixedSize = 108;
// Frame 8, bounds 16, destination, source and source size 24, DibPlace 16, usage 4, rop 4,
// destination size 8.
constexpr uint32_t kStretchDIBitsFixedSize = 80;
// The same head as StretchDIBits through usage, 68 bytes, then the start scan and scan count, 4
// each.
constexpr uint32_t kSetDIBitsFixedSize = 76;

bool Read(ByteCursor& c, DibPlace& p) {
    return c.ReadU32(p.offInfo) && c.ReadU32(p.infoSize) && c.ReadU32(p.offBits) && c.ReadU32(p.bitsSize);
}

// A size of 0 gives an empty block without touching the cursor.
std::vector<uint8_t> BlockAt(const ByteCursor& c, uint32_t offset, uint32_t size) {
    std::vector<uint8_t> block(size);
    if (size) c.PeekAt(offset, block.data(), size);
    return block;
}

// Copies the bitmap out of the record, once its blocks are known to lie in
// it, and checks it against the scan lines its bits hold.
const char* ReadDib(const ByteCursor& c, size_t recordSize, const DibPlace& p, Dib& dib, ScanLines held = {}) {
    // The blocks must lie in the record before BlockAt copies them.
    if (!BlockInside(p.offInfo, p.infoSize, recordSize) || !BlockInside(p.offBits, p.bitsSize, recordSize))
        return "bitmap outside the record";
    dib.info = BlockAt(c, p.offInfo, p.infoSize);
    dib.bits = BlockAt(c, p.offBits, p.bitsSize);
    DibLayout layout;
    // The layout CheckDib works out is dropped; only its verdict is returned.
    return CheckDib(dib, layout, held);
}

// The bitmap after the record's fixed part: info block, then bits, each
// padded to 4 bytes.
DibPlace PlaceDib(const Dib& dib, uint32_t fixedSize) {
    // Rounds up to a multiple of 4: 41 becomes 44.
    const auto padded = [](size_t n) { return uint32_t((n + 3) / 4 * 4); };
    const uint32_t infoSize = uint32_t(dib.info.size()), bitsSize = uint32_t(dib.bits.size());
    // An absent block gets offset 0. E.g. a BitBlt with 40 info bytes and 256 bit bytes puts the
    // info at 100 and the bits at 140.
    return {infoSize ? fixedSize : 0, infoSize, bitsSize ? fixedSize + padded(infoSize) : 0, bitsSize};
}

// Writes in the order PlaceDib assumes: info, padding, then bits.
void WriteDib(ByteWriter& w, const Dib& dib) {
    w.Bytes(dib.info);
    w.PadTo4();
    w.Bytes(dib.bits);
}

void Write(ByteWriter& w, const DibPlace& p) { w.U32(p.offInfo), w.U32(p.infoSize), w.U32(p.offBits), w.U32(p.bitsSize); }

// Only StretchBlt carries a source size after the bitmap's place.
template <RecordType T>
constexpr bool kStretches = T == RecordType::StretchBlt;

template <RecordType T>
const char* Decode(ByteCursor& c, Blt<T>& r) {
    const size_t recordSize = c.Remaining() + kRecordFrameSize;
    DibPlace place;
    if (!Read(c, r.bounds) || !Read(c, r.dest) || !Read(c, r.destSize) || !c.ReadU32(r.rop) || !Read(c, r.src) ||
        !Read(c, r.srcXform) || !c.ReadU32(r.srcBkColor) || !c.ReadU32(r.dib.usage) || !Read(c, place))
        return kShort;
    // StretchBlt's source size sits after the bitmap place and before the bitmap itself.
    if (kStretches<T> && !Read(c, r.srcSize)) return kShort;
    return ReadDib(c, recordSize, place, r.dib);
}
template <RecordType T>
void Encode(ByteWriter& w, const Blt<T>& r) {
    w.Rect(r.bounds), w.Point(r.dest), w.Size(r.destSize), w.U32(r.rop), w.Point(r.src), w.Xf(r.srcXform);
    w.U32(r.srcBkColor), w.U32(r.dib.usage);
    // The fixed size must match what Decode reads for this type, so that the stored offsets land
    // on the bitmap.
    Write(w, PlaceDib(r.dib, kStretches<T> ? kStretchBltFixedSize : kBitBltFixedSize));
    if (kStretches<T>) w.Size(r.srcSize);
    WriteDib(w, r.dib);
}

// StretchDIBits and SetDIBitsToDevice begin alike, up to the bitmap's usage.
template <class R>
bool ReadDibHead(ByteCursor& c, R& r, DibPlace& place) {
    // Shared head in stored order: bounds, destination, source, source size, bitmap place, usage.
    return Read(c, r.bounds) && Read(c, r.dest) && Read(c, r.src) && Read(c, r.srcSize) && Read(c, place) &&
           c.ReadU32(r.dib.usage);
}
template <class R>
void WriteDibHead(ByteWriter& w, const R& r, uint32_t fixedSize) {
    w.Rect(r.bounds), w.Point(r.dest), w.Point(r.src), w.Size(r.srcSize);
    Write(w, PlaceDib(r.dib, fixedSize));
    w.U32(r.dib.usage);
}

const char* Decode(ByteCursor& c, StretchDIBits& r) {
    const size_t recordSize = c.Remaining() + kRecordFrameSize;
    DibPlace place;
    // StretchDIBits then has its rop and destination size.
    if (!ReadDibHead(c, r, place) || !c.ReadU32(r.rop) || !Read(c, r.destSize)) return kShort;
    return ReadDib(c, recordSize, place, r.dib);
}
void Encode(ByteWriter& w, const StretchDIBits& r) {
    WriteDibHead(w, r, kStretchDIBitsFixedSize);
    w.U32(r.rop), w.Size(r.destSize);
    WriteDib(w, r.dib);
}

const char* Decode(ByteCursor& c, SetDIBitsToDevice& r) {
    const size_t recordSize = c.Remaining() + kRecordFrameSize;
    DibPlace place;
    // SetDIBitsToDevice has the first scan line and the number of scans instead.
    if (!ReadDibHead(c, r, place) || !c.ReadU32(r.startScan) || !c.ReadU32(r.scans)) return kShort;
    // Only this record passes its own scan-line span to the bitmap check; the others use the
    // default.
    return ReadDib(c, recordSize, place, r.dib, HeldBy(r));
}
void Encode(ByteWriter& w, const SetDIBitsToDevice& r) {
    WriteDibHead(w, r, kSetDIBitsFixedSize);
    w.U32(r.startScan), w.U32(r.scans);
    WriteDib(w, r.dib);
}

// An Unknown keeps only its type, so it encodes as a bare frame.
void Encode(ByteWriter&, const Unknown&) {}

// ---- the dispatch table ----------------------------------------------------

using DecodeFn = const char* (*)(ByteCursor&, Record&);

template <class R>
const char* DecodeAs(ByteCursor& c, Record& out) {
    // Decoded into a fresh value-initialized record, and out is set only on success, so a failed
    // decode leaves out as it was.
    R r{};
    if (const char* why = Decode(c, r)) return why;
    out = std::move(r);
    return nullptr;
}

struct Entry {
    RecordType type;
    const char* name;
    DecodeFn decode;
    bool played = true;  // false: decoded to be told apart, but nothing is drawn of it
};

// One row per record type this program decodes: type, the format's name,
// decoder, and whether the player draws or keeps anything of it.
constexpr Entry kEntries[] = {
    {RecordType::Header, "EMR_HEADER", DecodeAs<Header>},
    {RecordType::PolyBezier, "EMR_POLYBEZIER", DecodeAs<PolyBezier>},
    {RecordType::Polygon, "EMR_POLYGON", DecodeAs<Polygon>},
    {RecordType::Polyline, "EMR_POLYLINE", DecodeAs<Polyline>},
    {RecordType::PolyBezierTo, "EMR_POLYBEZIERTO", DecodeAs<PolyBezierTo>},
    {RecordType::PolylineTo, "EMR_POLYLINETO", DecodeAs<PolylineTo>},
    {RecordType::PolyPolyline, "EMR_POLYPOLYLINE", DecodeAs<PolyPolyline>},
    {RecordType::PolyPolygon, "EMR_POLYPOLYGON", DecodeAs<PolyPolygon>},
    {RecordType::SetWindowExtEx, "EMR_SETWINDOWEXTEX", DecodeAs<SetWindowExtEx>},
    {RecordType::SetWindowOrgEx, "EMR_SETWINDOWORGEX", DecodeAs<SetWindowOrgEx>},
    {RecordType::SetViewportExtEx, "EMR_SETVIEWPORTEXTEX", DecodeAs<SetViewportExtEx>},
    {RecordType::SetViewportOrgEx, "EMR_SETVIEWPORTORGEX", DecodeAs<SetViewportOrgEx>},
    {RecordType::Eof, "EMR_EOF", DecodeAs<Eof>},
    {RecordType::SetMapMode, "EMR_SETMAPMODE", DecodeAs<SetMapMode>},
    {RecordType::SetBkMode, "EMR_SETBKMODE", DecodeAs<SetBkMode>},
    {RecordType::SetPolyFillMode, "EMR_SETPOLYFILLMODE", DecodeAs<SetPolyFillMode>},
    {RecordType::SetRop2, "EMR_SETROP2", DecodeAs<SetRop2>},
    {RecordType::MoveToEx, "EMR_MOVETOEX", DecodeAs<MoveToEx>},
    {RecordType::SaveDC, "EMR_SAVEDC", DecodeAs<SaveDC>},
    {RecordType::RestoreDC, "EMR_RESTOREDC", DecodeAs<RestoreDC>},
    {RecordType::SetWorldTransform, "EMR_SETWORLDTRANSFORM", DecodeAs<SetWorldTransform>},
    {RecordType::ModifyWorldTransform, "EMR_MODIFYWORLDTRANSFORM", DecodeAs<ModifyWorldTransform>},
    {RecordType::SelectObject, "EMR_SELECTOBJECT", DecodeAs<SelectObject>},
    {RecordType::CreatePen, "EMR_CREATEPEN", DecodeAs<CreatePen>},
    {RecordType::CreateBrushIndirect, "EMR_CREATEBRUSHINDIRECT", DecodeAs<CreateBrushIndirect>},
    {RecordType::DeleteObject, "EMR_DELETEOBJECT", DecodeAs<DeleteObject>},
    {RecordType::Ellipse, "EMR_ELLIPSE", DecodeAs<Ellipse>},
    {RecordType::Rectangle, "EMR_RECTANGLE", DecodeAs<Rectangle>},
    {RecordType::LineTo, "EMR_LINETO", DecodeAs<LineTo>},
    {RecordType::BeginPath, "EMR_BEGINPATH", DecodeAs<BeginPath>},
    {RecordType::EndPath, "EMR_ENDPATH", DecodeAs<EndPath>},
    {RecordType::CloseFigure, "EMR_CLOSEFIGURE", DecodeAs<CloseFigure>},
    {RecordType::FillPath, "EMR_FILLPATH", DecodeAs<FillPath>},
    {RecordType::StrokeAndFillPath, "EMR_STROKEANDFILLPATH", DecodeAs<StrokeAndFillPath>},
    {RecordType::StrokePath, "EMR_STROKEPATH", DecodeAs<StrokePath>},
    {RecordType::AbortPath, "EMR_ABORTPATH", DecodeAs<AbortPath>},
    {RecordType::PolyBezier16, "EMR_POLYBEZIER16", DecodeAs<PolyBezier16>},
    {RecordType::Polygon16, "EMR_POLYGON16", DecodeAs<Polygon16>},
    {RecordType::Polyline16, "EMR_POLYLINE16", DecodeAs<Polyline16>},
    {RecordType::PolyBezierTo16, "EMR_POLYBEZIERTO16", DecodeAs<PolyBezierTo16>},
    {RecordType::PolylineTo16, "EMR_POLYLINETO16", DecodeAs<PolylineTo16>},
    {RecordType::PolyPolyline16, "EMR_POLYPOLYLINE16", DecodeAs<PolyPolyline16>},
    {RecordType::PolyPolygon16, "EMR_POLYPOLYGON16", DecodeAs<PolyPolygon16>},
    {RecordType::ExtCreatePen, "EMR_EXTCREATEPEN", DecodeAs<ExtCreatePen>},
    {RecordType::BitBlt, "EMR_BITBLT", DecodeAs<BitBlt>},
    {RecordType::StretchBlt, "EMR_STRETCHBLT", DecodeAs<StretchBlt>},
    {RecordType::SetDIBitsToDevice, "EMR_SETDIBITSTODEVICE", DecodeAs<SetDIBitsToDevice>},
    {RecordType::StretchDIBits, "EMR_STRETCHDIBITS", DecodeAs<StretchDIBits>},
    {RecordType::OffsetClipRgn, "EMR_OFFSETCLIPRGN", DecodeAs<OffsetClipRgn>},
    {RecordType::SetMetaRgn, "EMR_SETMETARGN", DecodeAs<SetMetaRgn>},
    {RecordType::ExcludeClipRect, "EMR_EXCLUDECLIPRECT", DecodeAs<ExcludeClipRect>},
    {RecordType::IntersectClipRect, "EMR_INTERSECTCLIPRECT", DecodeAs<IntersectClipRect>},
    {RecordType::ScaleViewportExtEx, "EMR_SCALEVIEWPORTEXTEX", DecodeAs<ScaleViewportExtEx>},
    {RecordType::ScaleWindowExtEx, "EMR_SCALEWINDOWEXTEX", DecodeAs<ScaleWindowExtEx>},
    {RecordType::AngleArc, "EMR_ANGLEARC", DecodeAs<AngleArc>},
    {RecordType::RoundRect, "EMR_ROUNDRECT", DecodeAs<RoundRect>},
    {RecordType::Arc, "EMR_ARC", DecodeAs<Arc>},
    {RecordType::Chord, "EMR_CHORD", DecodeAs<Chord>},
    {RecordType::Pie, "EMR_PIE", DecodeAs<Pie>},
    {RecordType::ArcTo, "EMR_ARCTO", DecodeAs<ArcTo>},
    {RecordType::PolyDraw, "EMR_POLYDRAW", DecodeAs<PolyDraw>},
    {RecordType::SetArcDirection, "EMR_SETARCDIRECTION", DecodeAs<SetArcDirection>},
    {RecordType::SetMiterLimit, "EMR_SETMITERLIMIT", DecodeAs<SetMiterLimit>},
    {RecordType::SelectClipPath, "EMR_SELECTCLIPPATH", DecodeAs<SelectClipPath>},
    {RecordType::Comment, "EMR_COMMENT", DecodeAs<Comment>, false},
    {RecordType::FillRgn, "EMR_FILLRGN", DecodeAs<FillRgn>},
    {RecordType::FrameRgn, "EMR_FRAMERGN", DecodeAs<FrameRgn>},
    {RecordType::PaintRgn, "EMR_PAINTRGN", DecodeAs<PaintRgn>},
    {RecordType::ExtSelectClipRgn, "EMR_EXTSELECTCLIPRGN", DecodeAs<ExtSelectClipRgn>},
    {RecordType::PolyDraw16, "EMR_POLYDRAW16", DecodeAs<PolyDraw16>},
};

// The format's names of the record types this program does not decode, by
// type number; they are read as Unknown and skipped.
constexpr std::pair<uint32_t, const char*> kSkippedNames[] = {
    {13, "EMR_SETBRUSHORGEX"}, {15, "EMR_SETPIXELV"}, {16, "EMR_SETMAPPERFLAGS"}, {21, "EMR_SETSTRETCHBLTMODE"},
    {22, "EMR_SETTEXTALIGN"}, {23, "EMR_SETCOLORADJUSTMENT"}, {24, "EMR_SETTEXTCOLOR"}, {25, "EMR_SETBKCOLOR"},
    {48, "EMR_SELECTPALETTE"}, {49, "EMR_CREATEPALETTE"}, {50, "EMR_SETPALETTEENTRIES"},
    {51, "EMR_RESIZEPALETTE"}, {52, "EMR_REALIZEPALETTE"}, {53, "EMR_EXTFLOODFILL"}, {65, "EMR_FLATTENPATH"},
    {66, "EMR_WIDENPATH"}, {73, "EMR_INVERTRGN"}, {78, "EMR_MASKBLT"},
    {79, "EMR_PLGBLT"}, {82, "EMR_EXTCREATEFONTINDIRECTW"}, {83, "EMR_EXTTEXTOUTA"}, {84, "EMR_EXTTEXTOUTW"},
    {93, "EMR_CREATEMONOBRUSH"}, {94, "EMR_CREATEDIBPATTERNBRUSHPT"}, {96, "EMR_POLYTEXTOUTA"},
    {97, "EMR_POLYTEXTOUTW"}, {98, "EMR_SETICMMODE"}, {99, "EMR_CREATECOLORSPACE"}, {100, "EMR_SETCOLORSPACE"},
    {101, "EMR_DELETECOLORSPACE"}, {102, "EMR_GLSRECORD"}, {103, "EMR_GLSBOUNDEDRECORD"},
    {104, "EMR_PIXELFORMAT"}, {105, "EMR_DRAWESCAPE"}, {106, "EMR_EXTESCAPE"}, {108, "EMR_SMALLTEXTOUT"},
    {109, "EMR_FORCEUFIMAPPING"}, {110, "EMR_NAMEDESCAPE"}, {111, "EMR_COLORCORRECTPALETTE"},
    {112, "EMR_SETICMPROFILEA"}, {113, "EMR_SETICMPROFILEW"}, {114, "EMR_ALPHABLEND"}, {115, "EMR_SETLAYOUT"},
    {116, "EMR_TRANSPARENTBLT"}, {118, "EMR_GRADIENTFILL"}, {119, "EMR_SETLINKEDUFIS"},
    {120, "EMR_SETTEXTJUSTIFICATION"}, {121, "EMR_COLORMATCHTOTARGETW"}, {122, "EMR_CREATECOLORSPACEW"},
};

constexpr size_t kTableSize = 128;  // every type above is below this

// The table indexed by type number, built once.
const std::array<const Entry*, kTableSize>& Index() {
    // A function-local static is initialized once, on the first call, even when several threads
    // make that call.
    static const auto index = [] {
        std::array<const Entry*, kTableSize> table{};
        // Types without a row keep nullptr, which Find reports as not decoded.
        for (const auto& e : kEntries) table[static_cast<uint32_t>(e.type)] = &e;
        return table;
    }();
    return index;
}

// Type numbers past the table are never decoded.
const Entry* Find(uint32_t type) { return type < kTableSize ? Index()[type] : nullptr; }

}  // namespace

// Looks in decoded types first, then the skipped names, then falls back to the number: 13 gives
// EMR_SETBRUSHORGEX, 200 gives EMR_200.
std::string RecordTypeName(uint32_t type) {
    if (const Entry* e = Find(type)) return e->name;
    for (const auto& [number, name] : kSkippedNames)
        if (number == type) return name;
    return "EMR_" + std::to_string(type);
}

// Unknown types and rows marked not played, such as comments, give false.
bool IsPlayed(uint32_t type) {
    const Entry* e = Find(type);
    return e && e->played;
}

// Takes the cursor by value, so the caller's copy stays where it was.
const char* DecodeRecord(uint32_t type, ByteCursor record, Record& out) {
    const Entry* e = Find(type);
    // A type outside the table is no fault; it becomes Unknown with its number.
    if (!e) {
        out = Unknown{type};
        return nullptr;
    }
    return e->decode(record, out);
}

void EncodeRecord(const Record& record, std::vector<uint8_t>& out) {
    // The buffer may already hold records, so the size is measured from here.
    const size_t start = out.size();
    ByteWriter w(out);
    w.U32(TypeOf(record));
    w.U32(0);  // size, filled in below
    // std::visit calls the Encode overload for the alternative the record holds.
    std::visit([&w](const auto& r) { Encode(w, r); }, record);
    w.PadTo4();
    // The size covers frame, body and padding: an Eof record comes to 20.
    const auto size = static_cast<uint32_t>(out.size() - start);
    // Patched through data() after the body is written, since appending may have moved the buffer;
    // the size slot lies 4 bytes past the record's start, in the same host byte order ByteWriter
    // uses.
    std::memcpy(out.data() + start + 4, &size, 4);
}

}  // namespace platform::gfx::emf
