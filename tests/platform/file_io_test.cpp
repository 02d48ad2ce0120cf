#include "platform/base/file_io.h"

#include <gtest/gtest.h>

#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

using platform::ReadWholeFile;
using platform::WriteFileAtomically;

TEST(FileIo, WritesAndReadsWholeFiles) {
    TempDir dir;
    const std::vector<uint8_t> bytes = {1, 2, 3, 0, 255};
    EXPECT_FALSE(WriteFileAtomically(dir / "a.bin", bytes));
    auto read = ReadWholeFile(dir / "a.bin");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(*read, bytes);
    // No temporary file is left beside the target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(FileIo, ReplacingKeepsTheOldPermissions) {
    TempDir dir;
    WriteBytes(dir / "a.bin", {1});
    std::filesystem::permissions(dir / "a.bin", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(WriteFileAtomically(dir / "a.bin", std::vector<uint8_t>{2, 3}));
    EXPECT_EQ(ReadBytes(dir / "a.bin"), (std::vector<uint8_t>{2, 3}));
    EXPECT_EQ(std::filesystem::status(dir / "a.bin").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(FileIo, MissingFileAndMissingFolderReportTheReason) {
    TempDir dir;
    auto read = ReadWholeFile(dir / "none");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().message, "cannot open " + (dir / "none").string() + ": No such file or directory");
    EXPECT_FALSE(read.error().offset);
    auto failure = WriteFileAtomically(dir / "no-folder" / "a.bin", std::vector<uint8_t>{1});
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("No such file"), std::string::npos);
}

TEST(FileIo, AFolderOpensButCannotBeRead) {
    TempDir dir;
    auto read = ReadWholeFile(dir.path());
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().message, "cannot read " + dir.path().string() + ": Is a directory");
    EXPECT_FALSE(read.error().offset);
}

TEST(FileIo, FailedWriteLeavesTheOldFileByteForByte) {
    TempDir dir;
    const std::vector<uint8_t> old = {7, 7, 7, 7};
    WriteBytes(dir / "a.bin", old);
    std::optional<std::string> failure;
    {
        FileSizeLimit limit(16);
        failure = WriteFileAtomically(dir / "a.bin", std::vector<uint8_t>(1000, 1));
    }
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("cannot write"), std::string::npos);
    EXPECT_EQ(ReadBytes(dir / "a.bin"), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}
