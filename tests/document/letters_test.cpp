/*
 * Checks the fixed-size record a Letters writes and reads through a platform Archive. Store
 * serializes one letter into a storing archive and returns its bytes. The tests compare those
 * bytes, patch them, or load them into a fresh letter. Together they pin down the default record,
 * where each item sits, how a bool byte and the metrics are read, and that a record cut short
 * fails at the missing item and leaves the loading letter untouched.
 */
#include "document/letters.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/base/archive.h"

using platform::Archive;

namespace {

std::vector<uint8_t> Store(Letters& letter) {
    auto ar = Archive::ForStoring();
    letter.Serialize(ar);
    return ar.Bytes();
}

}  // namespace

TEST(Letters, DefaultRecordIsZeroExceptTheMinusOnesAndTheSavedFlag) {
    Letters letter;
    std::vector<uint8_t> expected(Letters::kRecordSize, 0);
    // Four stored int32 items default to -1, which is four 0xFF bytes in either byte order. Offset
    // 61 is m_markKey, as the offsets test shows.
    for (size_t offset : {4, 16, 20, 61})
        for (size_t i = 0; i < 4; ++i) expected[offset + i] = 0xFF;
    // Byte 104 holds the saved flag, written as 1. Storing sets m_savedFlag, which a fresh letter
    // has false, as the short-record test shows.
    expected[104] = 1;
    EXPECT_EQ(Store(letter), expected);
    EXPECT_TRUE(letter.m_savedFlag);
}

TEST(Letters, UnstoredFieldsStartAtZero) {
    Letters letter;
    EXPECT_EQ(letter.m_penNumber, 0);
    EXPECT_EQ(letter.m_oldCenterX, 0.0f);
    EXPECT_EQ(letter.m_oldCenterY, 0.0f);
    EXPECT_EQ(letter.m_metrics, GlyphMetrics{});
}

TEST(Letters, ItemsSitAtTheirRecordOffsets) {
    Letters letter;
    letter.m_code = 0x0628;
    letter.m_markKind = 6;
    letter.m_markKey = 1700;
    letter.m_scale = 0.04f;
    letter.m_penNumber = 9;
    letter.m_blanksBefore = 3;
    letter.m_metrics = {1, 2, 3, 4, 5, 6};
    auto bytes = Store(letter);
    // The record is packed: offsets such as 53, 83 and 97 are not multiples of 4, so items are
    // copied out with memcpy instead of being read through a cast pointer.
    auto int32At = [&bytes](size_t offset) {
        int32_t v;
        std::memcpy(&v, bytes.data() + offset, 4);
        return v;
    };
    auto floatAt = [&bytes](size_t offset) {
        float v;
        std::memcpy(&v, bytes.data() + offset, 4);
        return v;
    };
    EXPECT_EQ(int32At(0), 0x0628);
    EXPECT_EQ(int32At(53), 6);
    EXPECT_EQ(int32At(61), 1700);
    EXPECT_EQ(floatAt(78), 0.04f);
    EXPECT_EQ(int32At(83), 9);
    EXPECT_EQ(int32At(97), 3);
    EXPECT_EQ(floatAt(106), 1.0f);
    EXPECT_EQ(floatAt(126), 6.0f);
    EXPECT_EQ(letter.m_savedMetrics, letter.m_metrics);
}

TEST(Letters, BoolByteTwoLoadsTrueAndStoresBackAsOne) {
    Letters letter;
    auto bytes = Store(letter);
    bytes[94] = 2;  // m_deleted
    auto ar = Archive::ForLoading(bytes);
    Letters loaded;
    loaded.Serialize(ar);
    EXPECT_TRUE(loaded.m_deleted);
    EXPECT_EQ(Store(loaded)[94], 1);
}

TEST(Letters, LoadingTakesTheRecordsMetricsWhateverTheKey) {
    Letters letter;
    letter.m_glyphKey = 85;  // a key without metrics
    letter.m_metrics = {10, 20, -3, -4, 5, 6};
    auto bytes = Store(letter);
    auto ar = Archive::ForLoading(bytes);
    Letters loaded;
    loaded.Serialize(ar);
    EXPECT_EQ(ar.Offset(), 130u);
    EXPECT_EQ(loaded.m_metrics, letter.m_metrics);
    EXPECT_EQ(loaded.m_savedMetrics, letter.m_metrics);
}

TEST(Letters, AShortRecordFailsAtTheMissingItemAndLeavesTheLetterAsItWas) {
    Letters stored;
    stored.m_code = 0x0628;
    auto bytes = Store(stored);
    // Every item before offset 97, m_code included, is complete, yet the letter below keeps
    // 0x0627. A load assigns nothing until the whole record is read.
    bytes.resize(100);  // cuts m_blanksBefore, stored at 97
    Letters letter;
    letter.m_code = 0x0627;
    letter.m_metrics = {1, 2, 3, 4, 5, 6};
    auto ar = Archive::ForLoading(bytes);
    letter.Serialize(ar);
    ASSERT_TRUE(ar.Failed());
    EXPECT_EQ(ar.Error()->message, "unexpected end of data at byte offset 97");
    EXPECT_EQ(letter.m_code, 0x0627);
    EXPECT_EQ(letter.m_metrics, (GlyphMetrics{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(letter.m_savedFlag);
}
