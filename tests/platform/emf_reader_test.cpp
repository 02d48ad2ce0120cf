/*
 * Tests the metafile writer and reader together. Samples built by the writer are read back with
 * emf::Read, checked field by field, re-encoded with EncodeRecord and compared byte for byte. The
 * same samples are then damaged at chosen offsets to check that they are refused. The helpers walk
 * raw bytes as a chain of records, with the type in the first 32-bit word and the size in the
 * second, so damage can be aimed at one field of one record. ExpectRefused holds the common rule
 * for a refusal: an error with a byte offset named in its message, and no content from
 * Image::FromBytes either.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/gfx/emf/reader.h"
#include "platform/gfx/emf/record_codec.h"
#include "platform/gfx/image.h"
#include "tests/platform/emf_samples.h"
#include "tests/support/temp_dir.h"

namespace emf = platform::gfx::emf;
using platform::gfx::Image;

namespace {

// Copies the four bytes with memcpy, so any offset works regardless of alignment and the word is
// read in host byte order; the caller must keep at + 4 within the vector.
uint32_t U32At(const std::vector<uint8_t>& b, size_t at) {
    uint32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
// Overwrites four bytes in place, with the same bounds rule as U32At.
void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v) { std::memcpy(b.data() + at, &v, 4); }

// Offsets of every record in a well-formed file.
std::vector<size_t> RecordOffsets(const std::vector<uint8_t>& b) {
    std::vector<size_t> offsets;
    // Each record's size at offset 4 moves the walk on, so a header of size N puts the second
    // record at N. A size of 0 would repeat the same offset forever, which is why this only suits
    // undamaged bytes.
    for (size_t at = 0; at < b.size(); at += U32At(b, at + 4)) offsets.push_back(at);
    return offsets;
}

// Offset of the first record of the given type.
size_t FirstOf(const std::vector<uint8_t>& b, emf::RecordType type) {
    for (size_t at : RecordOffsets(b))
        if (U32At(b, at) == static_cast<uint32_t>(type)) return at;
    // A non-fatal failure lets the test go on; the 0 returned then aims any later damage at the
    // header.
    ADD_FAILURE() << "no record of type " << static_cast<uint32_t>(type);
    return 0;
}

// Wraps one record in a whole file from header to end record, so Read gives it back as records[0],
// followed by the Eof record.
std::vector<uint8_t> WithRecord(const emf::Record& record) {
    emf::Writer w;
    w.Add(record);
    return w.Finish();
}

// Checks that the bytes are refused with an error naming its offset, the
// expected one when given.
void ExpectRefused(const std::vector<uint8_t>& bytes, const std::string& what,
                   std::optional<size_t> expectedOffset = std::nullopt) {
    // The optional expected offset is left out where the exact record refused does not matter, for
    // example for files read from disk.
    const auto read = emf::Read(bytes);
    ASSERT_FALSE(read.ok()) << what;
    const platform::ReadError& error = read.error();
    // Inside this void helper, a fatal assertion returns from the helper only, and the calling
    // test goes on to its next case.
    ASSERT_TRUE(error.offset) << what;
    EXPECT_THAT(error.message, ::testing::EndsWith(" at byte offset " + std::to_string(*error.offset))) << what;
    // The offset may equal the size: a file that runs out before its end record is refused at
    // good.size().
    EXPECT_LE(*error.offset, bytes.size()) << what;
    if (expectedOffset) {
        EXPECT_EQ(*error.offset, *expectedOffset) << what << ": " << error.message;
    }
    // Image must refuse the same bytes, so a refusal by Read reaches callers that only ever see an
    // Image.
    EXPECT_FALSE(Image::FromBytes(bytes, what).HasContent()) << what;
}

}  // namespace

// Squares() gives its own description and frame, so every header field here is one the test chose
// or one the writer derived from the drawing.
TEST(EmfWriter, WritesHeaderWithCountsDeviceAndDescription) {
    const auto bytes = samples::Squares();
    const auto read = emf::Read(bytes);
    ASSERT_TRUE(read.ok()) << read.error().message;
    const emf::Header& h = read->header;
    EXPECT_EQ(h.bytes, bytes.size());
    // The header counts itself as a record, but Read returns it apart from records, hence the + 1.
    EXPECT_EQ(h.records, read->records.size() + 1);
    EXPECT_EQ(h.handles, 3);  // index 0 and two brushes
    EXPECT_EQ(h.device, (emf::SizeL{1920, 1080}));
    EXPECT_EQ(h.millimeters, (emf::SizeL{508, 286}));
    EXPECT_EQ(h.description, u"Kelvasha3");
    EXPECT_EQ(h.frame, (emf::RectL{0, 0, 2646, 2648}));
    EXPECT_EQ(h.bounds, (emf::RectL{10, 10, 89, 89}));  // inclusive pixels of both shapes
    EXPECT_TRUE(std::holds_alternative<emf::Eof>(read->records.back()));
    // The description is stored "Kelvasha3\0\0" right after the 108-byte header.
    EXPECT_EQ(U32At(bytes, 60), 11u);
    EXPECT_EQ(U32At(bytes, 64), 108u);
}

TEST(EmfWriter, FrameFollowsTheDrawingWhenNotGiven) {
    emf::Writer w;
    w.Rectangle({100, 200, 292, 308});
    const auto read = emf::Read(w.Finish());
    ASSERT_TRUE(read.ok());
    // Bounds are inclusive, so 292 x 308 becomes 291 x 307. The frame takes the exclusive edges in
    // hundredths of a millimetre: 100 * 508 / 1920 = 26.46 mm gives 2646, 200 * 286 / 1080 gives
    // 5296, 292 * 508 / 1920 gives 7726, 308 * 286 / 1080 gives 8156.
    EXPECT_EQ(read->header.bounds, (emf::RectL{100, 200, 291, 307}));
    // 192 x 108 pixels at 1920 x 1080 pixels per 508 x 286 mm.
    EXPECT_EQ(read->header.frame, (emf::RectL{2646, 5296, 7726, 8156}));
}

// Scaling 10000 by 1e6 gives 1e10, which stops at INT32_MAX. The negative scale maps the box to
// -1e10..0, so bounds stop at INT32_MIN with the inclusive edge at -1 and the frame's right edge
// at 0. A box ending at INT32_MAX shows that the inclusive edge kMax - 1 is reached without
// overflow.
TEST(EmfWriter, BoundsAndFramePastTheIntegerRangeStopAtItsEnds) {
    constexpr int32_t kMax = INT32_MAX, kMin = INT32_MIN;
    const struct {
        float scale;
        emf::RectL box;
        emf::RectL bounds;
        int32_t frameRight;
    } cases[] = {
        {1e6f, {0, 0, 10000, 10000}, {0, 0, kMax, kMax}, kMax},
        {-1e6f, {0, 0, 10000, 10000}, {kMin, kMin, -1, -1}, 0},
        {1.0f, {kMax - 10, kMax - 10, kMax, kMax}, {kMax - 10, kMax - 10, kMax - 1, kMax - 1}, kMax},
    };
    for (const auto& c : cases) {
        emf::Writer w;
        w.SetWorldTransform({c.scale, 0, 0, c.scale, 0, 0});
        w.Rectangle(c.box);
        const auto read = emf::Read(w.Finish());
        ASSERT_TRUE(read.ok()) << c.scale;
        EXPECT_EQ(read->header.bounds, c.bounds) << c.scale;
        EXPECT_EQ(read->header.frame.right, c.frameRight) << c.scale;
    }
}

TEST(EmfWriter, RecordsReadBackAndEncodeToTheSameBytes) {
    const auto bytes = samples::EveryRecord();
    const auto read = emf::Read(bytes);
    ASSERT_TRUE(read.ok()) << read.error().message;
    std::vector<uint8_t> again;
    // The header is encoded first and then each record in order; equal bytes show that Read keeps
    // every field the encoder writes.
    emf::EncodeRecord(read->header, again);
    for (const auto& r : read->records) emf::EncodeRecord(r, again);
    EXPECT_EQ(again, bytes);

    const auto& records = read->records;
    // The count covers the records after the header, including the final Eof.
    ASSERT_EQ(records.size(), 43u);
    EXPECT_EQ(std::get<emf::SetWindowExtEx>(records[2]).size, (emf::SizeL{1000, 2000}));
    EXPECT_EQ(std::get<emf::ModifyWorldTransform>(records[9]).xform, (emf::Xform{1, 0.5f, 0, 1, 0, 0}));
    EXPECT_EQ(std::get<emf::CreatePen>(records[10]), (emf::CreatePen{1, emf::pen::kDot, 0, 0x030201}));
    EXPECT_EQ(std::get<emf::PolyBezierTo>(records[18]).points, (std::vector<emf::PointL>{{40, 140}, {10, 120}, {0, 100}}));
    // RestoreDC(-1) reads back as 0xFFFFFFFF, the same 32 bits taken as unsigned.
    EXPECT_EQ(std::get<emf::RestoreDC>(records[22]).value, 0xFFFFFFFFu);
    EXPECT_EQ(std::get<emf::PolyPolygon>(records[26]).counts, (std::vector<uint32_t>{3, 4}));
    const uint32_t geometricUserStyle = emf::pen::kGeometric | emf::pen::kUserStyle;
    EXPECT_EQ(std::get<emf::ExtCreatePen>(records[37]),
              (emf::ExtCreatePen{1, geometricUserStyle, 4, emf::kBrushSolid, 0x090807, 0, {8, 4}}));
    // The description holds a null inside it; building the expected string with its length of 15
    // keeps the part after that null.
    EXPECT_EQ(emf::Read(bytes)->header.description, std::u16string(u"Kelvasha3\0title", 15));
}

// The 16-bit records hold points in 16-bit fields, which Read widens to PointL; 32767 and -32768
// check both ends of that range and the sign.
TEST(EmfReader, WidensCompactPointsAndKeepsUnknownRecordsAsTheirType) {
    emf::Writer w;
    w.Add(emf::Polygon16{{}, {{-3, 4}, {32767, -32768}, {0, 9}}});
    w.Add(emf::PolyPolyline16{{}, {2, 1}, {{1, 2}, {3, 4}, {5, 6}}});
    w.Add(emf::Unknown{200});  // a type the format does not have
    const auto read = emf::Read(w.Finish());
    ASSERT_TRUE(read.ok()) << read.error().message;
    const auto& records = read->records;
    EXPECT_EQ(std::get<emf::Polygon16>(records[0]).points,
              (std::vector<emf::PointL>{{-3, 4}, {32767, -32768}, {0, 9}}));
    EXPECT_EQ(std::get<emf::PolyPolyline16>(records[1]).points, (std::vector<emf::PointL>{{1, 2}, {3, 4}, {5, 6}}));
    // Type 200 comes back as Unknown with its type kept, so it can be named and encoded again.
    EXPECT_EQ(std::get<emf::Unknown>(records[2]).type, 200u);
    EXPECT_EQ(emf::RecordTypeName(200), "EMR_200");
    EXPECT_EQ(emf::RecordTypeName(84), "EMR_EXTTEXTOUTW");  // read as Unknown, named all the same
    EXPECT_EQ(emf::RecordTypeName(86), "EMR_POLYGON16");
}

TEST(EmfReader, RefusesDamagedFiles) {
    const auto good = samples::Squares();
    ASSERT_TRUE(emf::Read(good).ok());
    // Both offsets come from the undamaged file. The Polygon's point count sits at 24, after its
    // type, its size and a 16-byte bounds rectangle; Squares' polygon has 4 points, so 5 is one
    // too many.
    const size_t polygon = FirstOf(good, emf::RecordType::Polygon);
    const size_t eof = FirstOf(good, emf::RecordType::Eof);
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
        size_t offset;  // of the record refused
    };
    // Damage to the header is refused at offset 0, damage to a record at that record's start, and
    // a file without an end record at its size.
    const Case cases[] = {
        {"empty file", [](auto& b) { b.clear(); }, 0},
        {"bad signature", [](auto& b) { PutU32(b, 40, 0x12345678); }, 0},
        {"first record not a header", [](auto& b) { PutU32(b, 0, 3); }, 0},
        {"header shorter than its fields", [](auto& b) { PutU32(b, 4, 80); }, 0},
        {"header size past the end", [](auto& b) { PutU32(b, 4, 0x7FFFFFF0); }, 0},
        {"declared bytes past the end", [](auto& b) { PutU32(b, 48, U32At(b, 48) + 4); }, 0},
        {"description past the header", [](auto& b) { PutU32(b, 60, 0x40000000); }, 0},
        {"record size 0", [=](auto& b) { PutU32(b, polygon + 4, 0); }, polygon},
        {"record size not a multiple of 4", [=](auto& b) { PutU32(b, polygon + 4, 30); }, polygon},
        {"record size past the end", [=](auto& b) { PutU32(b, polygon + 4, 0x7FFFFFF0); }, polygon},
        {"huge point count", [=](auto& b) { PutU32(b, polygon + 24, 0x40000000); }, polygon},
        {"point count one too many", [=](auto& b) { PutU32(b, polygon + 24, 5); }, polygon},
        {"second header", [=](auto& b) { PutU32(b, polygon, 1); }, polygon},
        {"no end record", [=](auto& b) { PutU32(b, eof, 70); }, good.size()},
        {"end record too short", [=](auto& b) {
             // The end record shrinks to 8 bytes, the file is cut after it, and the declared size
             // at 48 is set to match, so the short end record is the only fault left.
             PutU32(b, eof + 4, 8);
             b.resize(eof + 8);
             PutU32(b, 48, static_cast<uint32_t>(b.size()));
         }, eof},
    };
    for (const auto& c : cases) {
        // Each case damages a fresh copy, so no fault carries over into the next case.
        auto bytes = good;
        c.damage(bytes);
        ExpectRefused(bytes, c.what, c.offset);
    }
}

TEST(EmfReader, RefusesHugeCountsInsideRecords) {
    // In the PolyPolygon, the run count is at 24 and the point total at 28, after the type, the
    // size and the bounds.
    auto polyPolygon = WithRecord(emf::PolyPolygon{{}, {3}, {{0, 0}, {1, 0}, {0, 1}}});
    const size_t at = FirstOf(polyPolygon, emf::RecordType::PolyPolygon);
    auto runs = polyPolygon;
    PutU32(runs, at + 24, 0xFFFFFFFF);  // run count
    ExpectRefused(runs, "huge run count");
    auto total = polyPolygon;
    // The only run holds 3 points, so a total of 4 disagrees with it even though each field alone
    // is in range.
    PutU32(total, at + 28, 4);  // runs add up to 3
    ExpectRefused(total, "point total unlike the runs");

    auto pen = WithRecord(emf::ExtCreatePen{1, 0, 1, 0, 0, 0, {1, 2}});
    const size_t penAt = FirstOf(pen, emf::RecordType::ExtCreatePen);
    auto entries = pen;
    // Offset 48 holds the style entry count; 0x80000000 entries of 4 bytes each would be far past
    // the record.
    PutU32(entries, penAt + 48, 0x80000000);
    ExpectRefused(entries, "huge style entry count");
    auto pattern = pen;
    PutU32(pattern, penAt + 12, 0x1000);  // pattern offset
    PutU32(pattern, penAt + 16, 4);       // and size
    ExpectRefused(pattern, "pen pattern outside the record");
}

TEST(EmfReader, RefusesTruncationAnywhere) {
    const auto good = samples::EveryRecord();
    const auto boundaries = RecordOffsets(good);
    // Every 4-byte cut shorter than the file is tried, from 4 up to size - 4. Each cut is refused
    // at first because the declared size at 48 is then past the end.
    for (size_t cut = 4; cut < good.size(); cut += 4) {
        std::vector<uint8_t> bytes(good.begin(), good.begin() + cut);
        ExpectRefused(bytes, "cut at " + std::to_string(cut));
        // With the declared size mended, a cut at a record boundary still
        // lacks its end record.
        if (std::find(boundaries.begin(), boundaries.end(), cut) != boundaries.end()) {
            // Only cuts at record boundaries are mended. A cut inside a record would leave a
            // partial record after the declared size had been changed.
            PutU32(bytes, 48, static_cast<uint32_t>(cut));
            ExpectRefused(bytes, "cut at record boundary " + std::to_string(cut));
        }
    }
}

TEST(EmfReader, IgnoresBytesPastTheDeclaredSize) {
    auto bytes = samples::Squares();
    // Five bytes that are not even a record's worth are appended; only the size declared at 48
    // bounds the read.
    bytes.insert(bytes.end(), {1, 2, 3, 4, 5});
    EXPECT_TRUE(emf::Read(bytes).ok());
}

TEST(EmfFiles, GoodFilesLoadAndBadFilesAreRefused) {
    // KELV_TEST_DATA_DIR is a string literal that is joined with "/emf" at compile time.
    const std::filesystem::path data = KELV_TEST_DATA_DIR "/emf";
    int good = 0, bad = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data / "good")) {
        EXPECT_TRUE(Image(entry.path()).HasContent()) << entry.path() << ": " << Image(entry.path()).Error();
        ++good;
    }
    for (const auto& entry : std::filesystem::directory_iterator(data / "bad")) {
        ExpectRefused(ReadBytes(entry.path()), entry.path().string());
        ++bad;
    }
    // At least three files on each side keep an empty or missing folder from passing unnoticed.
    EXPECT_GE(good, 3);
    EXPECT_GE(bad, 3);
}

TEST(EmfReader, RefusesRegionsAndPolyDrawsWhoseCountsLie) {
    // Offsets from each record's start: a FillRgn gives its region data's
    // size at 24 and the data from 32 (its header's size, type, count, bytes
    // and bounds, then rectangles), a PaintRgn from 28, an ExtSelectClipRgn
    // its size at 8 and the data from 16; a PolyDraw's point count is at 24.
    const std::vector<emf::RectL> two{{0, 0, 1, 1}, {2, 2, 3, 3}};
    const struct {
        const char* what;
        emf::Record record;
        size_t field;
        uint32_t value;
    } cases[] = {
        {"region data past the record", emf::FillRgn{{}, 0, two}, 24, 0x80000000},
        {"region header size 0", emf::FillRgn{{}, 0, two}, 32, 0},
        {"region header past its data", emf::FillRgn{{}, 0, two}, 32, 0x7FFFFFFF},
        {"region of other than rectangles", emf::FillRgn{{}, 0, two}, 36, 2},
        {"huge rectangle count", emf::FillRgn{{}, 0, two}, 40, 0x80000000},
        {"one rectangle too many", emf::PaintRgn{{}, two}, 36, 3},
        {"clip region past the record", emf::ExtSelectClipRgn{emf::kRgnAnd, true, two}, 8, 0xFFFFFFFF},
        {"clip rectangle count past its data", emf::ExtSelectClipRgn{emf::kRgnAnd, true, two}, 24, 3},
        {"huge PolyDraw count", emf::PolyDraw{{}, {{0, 0}}, {emf::polydraw::kMoveTo}}, 24, 0x80000000},
        {"PolyDraw kinds past the record", emf::PolyDraw16{{}, {{0, 0}}, {emf::polydraw::kMoveTo}}, 24, 2},
    };
    // These cases give no expected offset; they check only that some offset within the file is
    // reported.
    for (const auto& c : cases) {
        auto bytes = WithRecord(c.record);
        // TypeOf gives the record's type number, cast back to RecordType so that FirstOf can find
        // it in the bytes the writer made.
        PutU32(bytes, FirstOf(bytes, static_cast<emf::RecordType>(emf::TypeOf(c.record))) + c.field, c.value);
        ExpectRefused(bytes, c.what);
    }
}

TEST(EmfReader, RoundTripsTheRecordsBeyondPathsAndPolygons) {
    const emf::Record records[] = {
        emf::Arc{{1, 2, 3, 4}, {5, 6}, {7, 8}},
        emf::ArcTo{{-1, -2, 3, 4}, {5, 6}, {7, 8}},
        emf::Chord{{1, 2, 3, 4}, {0, 0}, {9, 9}},
        emf::Pie{{1, 2, 3, 4}, {0, 0}, {9, 9}},
        emf::AngleArc{{10, 20}, 30, 45.5f, -270},
        emf::RoundRect{{1, 2, 30, 40}, {5, 6}},
        emf::SetArcDirection{emf::kArcClockwise},
        emf::SetMiterLimit{3},
        emf::ScaleViewportExtEx{1, 2, 3, 4},
        emf::ScaleWindowExtEx{-1, 2, 3, -4},
        emf::PolyDraw{{}, {{0, 0}, {5, 5}}, {emf::polydraw::kMoveTo, emf::polydraw::kLineTo}},
        emf::PolyDraw16{{}, {{0, 0}, {-5, 32767}, {1, 1}}, {6, 2, 3}},
        emf::FillRgn{{}, 3, {{0, 0, 10, 10}}},
        emf::FrameRgn{{}, 3, {2, 1}, {{0, 0, 10, 10}, {0, 10, 5, 20}}},
        emf::PaintRgn{{}, {}},
        emf::ExtSelectClipRgn{emf::kRgnXor, true, {{1, 1, 2, 2}}},
        emf::ExtSelectClipRgn{emf::kRgnCopy, false, {}},
        emf::IntersectClipRect{{1, 2, 3, 4}},
        emf::ExcludeClipRect{{1, 2, 3, 4}},
        emf::OffsetClipRgn{{-3, 7}},
        emf::SetMetaRgn{},
        emf::SelectClipPath{emf::kRgnDiff},
        emf::Comment{emf::kEmfPlusIdentifier},
    };
    for (const auto& record : records) {
        // Each record gets its own file, so a failure names the one record type that could not be
        // read back.
        const auto read = emf::Read(WithRecord(record));
        ASSERT_TRUE(read.ok()) << emf::RecordTypeName(emf::TypeOf(record)) << ": " << read.error().message;
        // The file holds the record and then Eof.
        ASSERT_EQ(read->records.size(), 2u);
        // Drawing records get their bounds from the writer.
        auto expected = record;
        // The writer computes bounds for drawing records, but the literals above leave them empty.
        // This copies the bounds that were read into the expected record; records without a bounds
        // member are left as they are. Each requires-expression is checked at compile time for
        // each alternative of the variant.
        std::visit([&](auto& r) {
            if constexpr (requires { r.bounds; }) r.bounds = std::visit([](const auto& got) {
                if constexpr (requires { got.bounds; }) return got.bounds; else return emf::RectL{};
            }, read->records[0]);
        }, expected);
        EXPECT_EQ(read->records[0], expected) << emf::RecordTypeName(emf::TypeOf(record));
    }
}
