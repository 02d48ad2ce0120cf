#include "platform/base/archive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::Archive;
using platform::ArchiveError;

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

TEST(Archive, AnyNonZeroByteLoadsAsTrue) {
    const std::vector<uint8_t> bytes = {0, 1, 2, 0xFF};
    auto in = Archive::ForLoading(bytes);
    EXPECT_FALSE(in.ReadBool());
    EXPECT_TRUE(in.ReadBool());
    EXPECT_TRUE(in.ReadBool());
    EXPECT_TRUE(in.ReadBool());
}

TEST(Archive, ShortReadThrowsNamingTheOffsetAndConsumesNothing) {
    const std::vector<uint8_t> bytes = {1, 0, 0, 0, 9, 9};
    auto in = Archive::ForLoading(bytes);
    EXPECT_EQ(in.ReadInt32(), 1);
    try {
        in.ReadInt32();
        FAIL() << "expected ArchiveError";
    } catch (const ArchiveError& e) {
        EXPECT_EQ(e.Offset(), 4u);
        EXPECT_NE(std::string(e.what()).find("offset 4"), std::string::npos);
    }
    EXPECT_EQ(in.Offset(), 4u);
    EXPECT_TRUE(in.ReadBool());
}

TEST(Archive, RequireRemainingRefusesCountsTheDataCannotHold) {
    const std::vector<uint8_t> bytes(260);
    auto in = Archive::ForLoading(bytes);
    EXPECT_NO_THROW(in.RequireRemaining(2, 130, "letters"));
    EXPECT_THROW(in.RequireRemaining(3, 130, "letters"), ArchiveError);
    EXPECT_THROW(in.RequireRemaining(std::numeric_limits<uint64_t>::max(), 130, "letters"), ArchiveError);
}
