/*
 * Checks how CMetaFile stores and loads its form: a 24-byte reserved block, a uint32 byte count,
 * then that many enhanced-metafile bytes. SmallMetafile builds a one-rectangle metafile with the
 * platform EMF writer. Stored serializes an object into a storing archive. Each test loads the
 * bytes into another object and compares what that object then holds.
 */
#include <gtest/gtest.h>

#include "document/meta_file.h"
#include "platform/base/archive.h"
#include "platform/gfx/emf/writer.h"

using platform::Archive;

namespace {

std::vector<uint8_t> SmallMetafile() {
    platform::gfx::emf::Writer w;
    w.Rectangle({0, 0, 10, 10});
    return w.Finish();
}

std::vector<uint8_t> Stored(CMetaFile& m) {
    auto ar = Archive::ForStoring();
    m.Serialize(ar);
    return ar.Bytes();
}

}  // namespace

TEST(CMetaFile, EmptyObjectStoresTwentyEightBytesAndLoadsBackEmpty) {
    CMetaFile m;
    m.m_reservedBlock[0] = 7;
    const auto bytes = Stored(m);
    // An empty object is its 24 reserved bytes plus a count of 0.
    ASSERT_EQ(bytes.size(), 28u);
    EXPECT_EQ(bytes[0], 7);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 24, bytes.end()), (std::vector<uint8_t>{0, 0, 0, 0}));
    CMetaFile loaded;
    auto in = Archive::ForLoading(bytes);
    loaded.Serialize(in);
    EXPECT_FALSE(loaded.HasMetafile());
    EXPECT_EQ(loaded.m_reservedBlock[0], 7);
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(CMetaFile, MetafileBytesSurviveARoundTrip) {
    CMetaFile m;
    ASSERT_TRUE(m.SetEnhMetaFileBits(SmallMetafile()));
    const auto bytes = Stored(m);
    EXPECT_EQ(bytes.size(), 28 + SmallMetafile().size());
    CMetaFile loaded;
    auto in = Archive::ForLoading(bytes);
    loaded.Serialize(in);
    EXPECT_EQ(loaded.GetEnhMetaFileBits(), SmallMetafile());
}

TEST(CMetaFile, BytesThatAreNoMetafileLeaveItHoldingNone) {
    CMetaFile holder;
    ASSERT_TRUE(holder.SetEnhMetaFileBits(SmallMetafile()));
    auto ar = Archive::ForStoring();
    ar.WriteBytes(std::vector<uint8_t>(24, 0));
    ar.WriteUInt32(5);
    ar.WriteBytes(std::vector<uint8_t>{1, 2, 3, 4, 5});
    ar.WriteUInt32(99);  // what follows in the stream
    // Five bytes are counted and present but form no metafile. Loading consumes them, so the next
    // read yields 99, and it drops the metafile held before.
    auto in = Archive::ForLoading(ar.Bytes());
    holder.Serialize(in);
    EXPECT_FALSE(holder.HasMetafile());  // the old metafile is gone too
    EXPECT_EQ(in.ReadUInt32(), 99u);
    // SetEnhMetaFileBits refuses bytes that are no metafile, here an empty vector.
    EXPECT_FALSE(holder.SetEnhMetaFileBits(std::vector<uint8_t>{}));
}

TEST(CMetaFile, LoadingReplacesTheHeldMetafile) {
    CMetaFile source;
    platform::gfx::emf::Writer w;
    w.Ellipse({0, 0, 5, 5});
    const auto other = w.Finish();
    ASSERT_TRUE(source.SetEnhMetaFileBits(other));
    CMetaFile holder;
    ASSERT_TRUE(holder.SetEnhMetaFileBits(SmallMetafile()));
    auto in = Archive::ForLoading(Stored(source));
    holder.Serialize(in);
    EXPECT_EQ(holder.GetEnhMetaFileBits(), other);
}

TEST(CMetaFile, ShortOrImpossibleFormFailsTheArchiveAndChangesNothing) {
    auto huge = Archive::ForStoring();
    huge.WriteBytes(std::vector<uint8_t>(24, 0x55));
    huge.WriteUInt32(0xFFFFFFFF);
    huge.WriteBytes(std::vector<uint8_t>(16, 0));
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    // The count case fails at offset 28, just past the count, since only 16 bytes remain against
    // 4294967295. The short case fails at offset 0, where the 24-byte block starts, so the block
    // is read as a whole.
    const Case cases[] = {
        // Refused at the count, before anything is allocated for it.
        {"count past the end", huge.Bytes(), "metafile byte count 4294967295 exceeds the data left at byte offset 28"},
        {"reserved block cut short", std::vector<uint8_t>(20, 0x55), "unexpected end of data at byte offset 0"},
    };
    // Each case starts from an object that holds a metafile and a marked reserved byte, so a
    // failed load is seen to change neither.
    for (const Case& c : cases) {
        CMetaFile m;
        m.m_reservedBlock[0] = 7;
        ASSERT_TRUE(m.SetEnhMetaFileBits(SmallMetafile()));
        auto in = Archive::ForLoading(c.bytes);
        m.Serialize(in);
        ASSERT_TRUE(in.Failed()) << c.name;
        EXPECT_EQ(in.Error()->message, c.message) << c.name;
        EXPECT_EQ(m.GetEnhMetaFileBits(), SmallMetafile()) << c.name;
        EXPECT_EQ(m.m_reservedBlock[0], 7) << c.name;
    }
}
