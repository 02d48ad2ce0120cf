/*
 * Exercises platform::Archive in its two modes: a storing archive appends fixed-width
 * little-endian items with no padding and exposes them through Bytes(), and a loading archive
 * reads them back from a byte vector, tracking Offset() and Remaining(). A read past the end, or a
 * count refused by RequireRemaining, fails the archive: its first error is kept with a message and
 * byte offset, the position stays at that offset, and every later read gives zero or false and
 * consumes nothing. The tests build archives by storing, then load those bytes or hand-made
 * vectors.
 */
#include "platform/base/archive.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>

using platform::Archive;

// Traced: -2 is FE FF FF FF, true one byte 01, 1.0f the bits 0x3F800000 low byte first, then 04 03
// 02 01; thirteen bytes in all, so the float after the bool starts unaligned.
TEST(Archive, StoresLittleEndianItemsWithoutPadding) {
    auto ar = Archive::ForStoring();
    ar.WriteInt32(-2);
    ar.WriteBool(true);
    ar.WriteFloat(1.0f);
    ar.WriteUInt32(0x01020304u);
    const std::vector<uint8_t> expected = {0xFE, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x80,
                                           0x3F, 0x04, 0x03, 0x02, 0x01};
    EXPECT_EQ(ar.Bytes(), expected);
}

// A NaN with a payload and negative zero are used because value comparison cannot tell them apart
// from other NaNs or from +0; comparing bits shows each bit returns, and Remaining 0 shows nothing
// extra was written.
TEST(Archive, LoadsWhatWasStoredBitForBit) {
    auto out = Archive::ForStoring();
    const float nan = std::bit_cast<float>(0x7FC01234u);
    out.WriteFloat(nan);
    out.WriteFloat(-0.0f);
    out.WriteInt32(std::numeric_limits<int32_t>::min());
    auto in = Archive::ForLoading(out.Bytes());
    EXPECT_EQ(std::bit_cast<uint32_t>(in.ReadFloat()), 0x7FC01234u);
    EXPECT_EQ(std::bit_cast<uint32_t>(in.ReadFloat()), 0x80000000u);
    EXPECT_EQ(in.ReadInt32(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(in.Remaining(), 0u);
}

// Bytes 2 and 0xFF load as true just as 1 does; only 0 loads as false.
TEST(Archive, AnyNonZeroByteLoadsAsTrue) {
    const std::vector<uint8_t> bytes = {0, 1, 2, 0xFF};
    auto in = Archive::ForLoading(bytes);
    EXPECT_FALSE(in.ReadBool());
    EXPECT_TRUE(in.ReadBool());
    EXPECT_TRUE(in.ReadBool());
    EXPECT_TRUE(in.ReadBool());
}

// After the first four bytes only two remain, so the second ReadInt32 gives 0, records the error
// at offset 4 and leaves the position there rather than at 6.
TEST(Archive, ShortReadRecordsTheErrorWithItsOffsetAndConsumesNothing) {
    const std::vector<uint8_t> bytes = {1, 0, 0, 0, 9, 9};
    auto in = Archive::ForLoading(bytes);
    EXPECT_EQ(in.ReadInt32(), 1);
    EXPECT_FALSE(in.Failed());
    EXPECT_EQ(in.ReadInt32(), 0);
    ASSERT_TRUE(in.Failed());
    EXPECT_EQ(in.Error()->message, "unexpected end of data at byte offset 4");
    EXPECT_EQ(in.Error()->offset, 4u);
    EXPECT_EQ(in.Offset(), 4u);
}

TEST(Archive, ReadsAfterAFailureGiveZeroAndDoNotMove) {
    const std::vector<uint8_t> bytes = {1, 0, 0, 0, 9, 9, 9, 9, 9, 9};
    auto in = Archive::ForLoading(bytes);
    // Two items of eight bytes need 16 of the 10 bytes, so the count is refused and the archive
    // fails at offset 0.
    EXPECT_FALSE(in.RequireRemaining(2, 8, "pairs"));
    // Every item below could be read from the bytes left.
    EXPECT_EQ(in.ReadInt32(), 0);
    EXPECT_EQ(in.ReadUInt32(), 0u);
    EXPECT_EQ(std::bit_cast<uint32_t>(in.ReadFloat()), 0u);
    EXPECT_FALSE(in.ReadBool());
    // Filled with 0xAA so that the zeros written by a failed ReadBytes show.
    std::vector<uint8_t> out(3, 0xAA);
    in.ReadBytes(out);
    EXPECT_EQ(out, (std::vector<uint8_t>{0, 0, 0}));
    // Even a count of zero is refused once the archive has failed.
    EXPECT_FALSE(in.RequireRemaining(0, 1, "nothing"));
    EXPECT_EQ(in.Offset(), 0u);
    EXPECT_EQ(in.Remaining(), bytes.size());
}

// Each case mixes two kinds of failing read; the message and offset recorded must be those of the
// earliest failure, and the position must not move after it.
TEST(Archive, KeepsItsFirstError) {
    struct Case {
        const char* name;
        std::function<void(Archive&)> reads;
        const char* message;
        size_t offset;
    };
    const Case cases[] = {
        {"short read, then a refused count",
         [](Archive& in) {
             uint8_t seven[7];
             in.ReadInt32();
             in.ReadBytes(seven);
             in.RequireRemaining(1, 100, "records");
         },
         "unexpected end of data at byte offset 4", 4},
        {"refused count, then a short read",
         [](Archive& in) {
             uint8_t hundred[100];
             in.ReadBool();
             // The bool moves the offset to 1, leaving nine bytes; four triples need twelve, so
             // this is the first failure.
             in.RequireRemaining(4, 3, "triples");
             in.ReadBytes(hundred);
         },
         "triples 4 exceeds the data left at byte offset 1", 1},
        // Were reads to go on after the failure, the later short read would
        // come at offset 8.
        {"short read, then reads that would fit, then another short read",
         [](Archive& in) {
             uint8_t nine[9];
             in.ReadInt32();
             in.ReadBytes(nine);
             in.ReadInt32();
             in.ReadInt32();
         },
         "unexpected end of data at byte offset 4", 4},
    };
    // Ten bytes of 1: enough for the first ReadInt32, too few for any of the later requests of
    // seven, nine or a hundred bytes.
    const std::vector<uint8_t> bytes(10, 1);
    for (const Case& c : cases) {
        auto in = Archive::ForLoading(bytes);
        c.reads(in);
        ASSERT_TRUE(in.Failed()) << c.name;
        EXPECT_EQ(in.Error()->message, c.message) << c.name;
        EXPECT_EQ(in.Error()->offset, c.offset) << c.name;
        EXPECT_EQ(in.Offset(), c.offset) << c.name;
    }
}

TEST(Archive, RequireRemainingRefusesCountsTheDataCannotHold) {
    const std::vector<uint8_t> bytes(260);
    auto fits = Archive::ForLoading(bytes);
    // 2 times 130 is exactly the 260 bytes held, so a count that reaches the very end passes.
    EXPECT_TRUE(fits.RequireRemaining(2, 130, "letters"));
    EXPECT_FALSE(fits.Failed());
    // Three of 130 needs 390 of 260 bytes; the largest count, whose product with 130 does not fit
    // in 64 bits, is refused as well. The message quotes the count, not a byte total.
    for (uint64_t count : {uint64_t{3}, std::numeric_limits<uint64_t>::max()}) {
        auto in = Archive::ForLoading(bytes);
        EXPECT_FALSE(in.RequireRemaining(count, 130, "letters")) << count;
        ASSERT_TRUE(in.Failed()) << count;
        EXPECT_EQ(in.Error()->message, "letters " + std::to_string(count) + " exceeds the data left at byte offset 0");
    }
}
