#include "platform/base/file_io.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

using platform::ReadWholeFile;
using platform::WriteFileAtomically;

namespace {

// A bound for reads whose length is not what the test is about.
constexpr size_t kRoomy = size_t{1} << 20;

}  // namespace

TEST(FileIo, WritesAndReadsWholeFiles) {
    TempDir dir;
    const std::vector<uint8_t> bytes = {1, 2, 3, 0, 255};
    EXPECT_FALSE(WriteFileAtomically(dir / "a.bin", bytes));
    auto read = ReadWholeFile(dir / "a.bin", kRoomy);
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
    auto read = ReadWholeFile(dir / "none", kRoomy);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().message, "cannot open " + (dir / "none").string() + ": No such file or directory");
    EXPECT_FALSE(read.error().offset);
    auto failure = WriteFileAtomically(dir / "no-folder" / "a.bin", std::vector<uint8_t>{1});
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("No such file"), std::string::npos);
}

TEST(FileIo, AFolderOpensButCannotBeRead) {
    TempDir dir;
    auto read = ReadWholeFile(dir.path(), kRoomy);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().message, "cannot read " + dir.path().string() + ": Is a directory");
    EXPECT_FALSE(read.error().offset);
}

TEST(FileIo, AFileLongerThanTheBoundIsRefused) {
    TempDir dir;
    constexpr size_t kBound = 100;
    for (size_t size : {size_t{0}, kBound, kBound + 1, 3 * kBound}) {
        WriteBytes(dir / "a.bin", std::vector<uint8_t>(size, 7));
        auto read = ReadWholeFile(dir / "a.bin", kBound);
        if (size <= kBound) {
            ASSERT_TRUE(read.ok()) << size << ": " << read.error().message;
            EXPECT_EQ(read->size(), size);
            continue;
        }
        ASSERT_FALSE(read.ok()) << size;
        EXPECT_EQ(read.error().message, "cannot read " + (dir / "a.bin").string() + ": longer than 100 bytes");
        EXPECT_FALSE(read.error().offset);
    }
}

TEST(FileIo, AFileOfUnknownLengthIsReadNoFurtherThanTheBound) {
    // The system gives this file's length as 0: only the bytes read tell.
    const std::filesystem::path status = "/proc/self/status";
    std::error_code ec;
    if (std::filesystem::file_size(status, ec) != 0 || ec) GTEST_SKIP() << "no /proc of unknown file lengths";
    auto whole = ReadWholeFile(status, kRoomy);
    ASSERT_TRUE(whole.ok()) << whole.error().message;
    ASSERT_GT(whole->size(), 16u);
    auto bounded = ReadWholeFile(status, 16);
    ASSERT_FALSE(bounded.ok());
    EXPECT_EQ(bounded.error().message, "cannot read /proc/self/status: longer than 16 bytes");
}

TEST(FileIo, DevicesAndFifosAreRefusedBeforeAnyRead) {
    // The FIFO holds more than the bound and has a writer, so even a reader
    // that took it for a file would stop at the bound instead of waiting.
    TempDir dir;
    const auto fifo = dir / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    const std::vector<uint8_t> waiting(2048, 'x');
    ASSERT_EQ(::write(writer, waiting.data(), waiting.size()), ssize_t(waiting.size()));

    for (const std::filesystem::path& path : {std::filesystem::path("/dev/zero"), fifo}) {
        auto read = ReadWholeFile(path, 1024);
        ASSERT_FALSE(read.ok()) << path;
        EXPECT_EQ(read.error().message, "cannot read " + path.string() + ": not a regular file");
        EXPECT_FALSE(read.error().offset);
    }
    std::vector<uint8_t> left(4096);
    EXPECT_EQ(::read(writer, left.data(), left.size()), ssize_t(waiting.size())) << "the FIFO was read from";
    ::close(writer);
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
