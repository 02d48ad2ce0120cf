/*
 * Tests platform file I/O against real temporary folders. ReadWholeFile takes a byte bound and
 * returns the bytes or an error with a message and no offset. WriteFileAtomically returns no
 * message on success and a message on failure. WriteNewFile reports whether it wrote, found the
 * name taken, or failed. The write tests check that a target is either replaced whole or kept byte
 * for byte, and that the save's hidden ".<target>.kelvsave-" temporary files do not outlive it.
 * They also check that permissions, owner and symbolic links stay as they were. Tests that need
 * root skip without it, and some act as another user through EffectiveUser.
 */
#include "platform/base/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <set>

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
    // An empty optional means the save succeeded.
    EXPECT_FALSE(WriteFileAtomically(dir / "a.bin", bytes));
    auto read = ReadWholeFile(dir / "a.bin", kRoomy);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(*read, bytes);
    // No temporary file is left beside the target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// The mode set here is owner read and write only; after the save, the replaced file must show
// exactly that mode.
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
    // The message joins the verb, the path and the system's reason; no offset is given, since the
    // file was never parsed.
    EXPECT_EQ(read.error().message, "cannot open " + (dir / "none").string() + ": No such file or directory");
    EXPECT_FALSE(read.error().offset);
    // Writing into a missing folder fails, and the message carries the system's reason.
    auto failure = WriteFileAtomically(dir / "no-folder" / "a.bin", std::vector<uint8_t>{1});
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("No such file"), std::string::npos);
}

// A folder can be opened but not read, so the failure reports "cannot read" with the system's
// reason rather than "cannot open".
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
    // The bound is inclusive: 0 and 100 bytes load, while 101 is refused, so a single byte over is
    // enough.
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
    // The test is skipped unless the system reports this file's size as 0.
    if (std::filesystem::file_size(status, ec) != 0 || ec) GTEST_SKIP() << "no /proc of unknown file lengths";
    auto whole = ReadWholeFile(status, kRoomy);
    ASSERT_TRUE(whole.ok()) << whole.error().message;
    ASSERT_GT(whole->size(), 16u);
    // Only reading past 16 bytes can reveal that the file is longer than the bound.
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
    // Opening read-write holds a writer on the FIFO, so it can be filled without a separate reader
    // and is never waited on.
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
    // Getting all 2048 bytes back proves that ReadWholeFile took none of them.
    EXPECT_EQ(::read(writer, left.data(), left.size()), ssize_t(waiting.size())) << "the FIFO was read from";
    ::close(writer);
}

TEST(FileIo, FailedWriteLeavesTheOldFileByteForByte) {
    TempDir dir;
    const std::vector<uint8_t> old = {7, 7, 7, 7};
    WriteBytes(dir / "a.bin", old);
    std::optional<std::string> failure;
    // The signal action is read while the limit is still in force but after the save has returned,
    // so it shows what the save left behind.
    struct sigaction afterwards {};
    {
        FileSizeLimit limit(16);
        // 1000 bytes are past the 16-byte limit, so the write fails with the system's "File too
        // large".
        failure = WriteFileAtomically(dir / "a.bin", std::vector<uint8_t>(1000, 1));
        sigaction(SIGXFSZ, nullptr, &afterwards);
    }
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, "cannot write " + (dir / "a.bin").string() + ": File too large");
    EXPECT_EQ(ReadBytes(dir / "a.bin"), old);
    // Only the old file is left; no temporary file remains.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    EXPECT_EQ(afterwards.sa_handler, SIG_DFL) << "the signal the limit raises is ignored only while writing";
}

namespace {

size_t EntriesIn(const std::filesystem::path& folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// Names are relative to folder and include those inside subfolders, so an entry left anywhere
// below it shows up.
std::set<std::string> NamesUnder(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.insert(entry.path().lexically_relative(folder).string());
    return names;
}

}  // namespace

TEST(FileIo, TheNextSaveRemovesStaleTemporaryFilesOfItsTargetOnly) {
    TempDir dir;
    WriteBytes(dir / ".a.kelv.kelvsave-AbC123", std::vector<uint8_t>(1000, 9));
    // Each name is one step away from the removed one: a five- or seven-character suffix, a
    // trailing dash, an extra extension, another target, no leading dot, or no kelvsave marker.
    // All of them must survive.
    const std::vector<std::string> others = {
        ".a.kelv.kelvsave-AbC12",       ".a.kelv.kelvsave-AbC1234", ".a.kelv.kelvsave-AbC12-",
        ".a.kelv.kelvsave-AbC123.kelv", ".b.kelv.kelvsave-AbC123",  "a.kelv.kelvsave-AbC123",
        ".a.kelv.AbC123",
    };
    for (const auto& name : others) WriteBytes(dir / name, {1});

    EXPECT_FALSE(WriteFileAtomically(dir / "a.kelv", std::vector<uint8_t>{2}));
    EXPECT_FALSE(std::filesystem::exists(dir / ".a.kelv.kelvsave-AbC123"));
    for (const auto& name : others) EXPECT_EQ(ReadBytes(dir / name), std::vector<uint8_t>{1}) << name;
    // The target plus the others; the matching temporary file is gone.
    EXPECT_EQ(EntriesIn(dir.path()), others.size() + 1);
}

TEST(FileIo, ATemporaryFileAnotherSaveIsWritingStays) {
    TempDir dir;
    const auto busy = dir / ".a.kelv.kelvsave-Busy12";
    WriteBytes(busy, {1});
    // A read-only descriptor is enough for flock; an exclusive lock marks this temporary file as
    // in use by another save.
    int fd = ::open(busy.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_FALSE(WriteFileAtomically(dir / "a.kelv", std::vector<uint8_t>{2}));
    EXPECT_TRUE(std::filesystem::exists(busy));
    ::close(fd);
}

// The target's name already uses all of NAME_MAX, so no name longer than it could be created in
// that folder. The save still succeeds twice and leaves only the target.
TEST(FileIo, ATargetNameOfTheLongestLengthIsSaved) {
    TempDir dir;
    const std::string name(NAME_MAX, 'n');
    EXPECT_FALSE(WriteFileAtomically(dir / name, std::vector<uint8_t>{1}));
    EXPECT_FALSE(WriteFileAtomically(dir / name, std::vector<uint8_t>{2}));
    EXPECT_EQ(ReadBytes(dir / name), std::vector<uint8_t>{2});
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

namespace {

constexpr auto kOwnerReadWrite = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

// at is the link's path within the test folder; to is the text stored in the link, resolved from
// the link's own folder.
struct Link {
    std::string at;
    std::string to;
};

struct LinkCase {
    const char* what;
    std::vector<Link> links;
    std::string saved;    // the path the save is given
    std::string written;  // the file that gets the bytes
};

}  // namespace

TEST(FileIo, SavingThroughSymbolicLinksWritesTheirTargetAndKeepsTheLinks) {
    const LinkCase cases[] = {
        {"a link into another folder", {{"b/link", "../a/doc"}}, "b/link", "a/doc"},
        {"a chain of links", {{"b/first", "../a/doc"}, {"second", "b/first"}}, "second", "a/doc"},
        {"a dangling link", {{"b/link", "../a/new"}}, "b/link", "a/new"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::filesystem::create_directories(dir / "a");
        std::filesystem::create_directories(dir / "b");
        WriteBytes(dir / "a/doc", {7, 7});
        std::filesystem::permissions(dir / "a/doc", kOwnerReadWrite);
        for (const auto& link : c.links) std::filesystem::create_symlink(link.to, dir / link.at);

        EXPECT_FALSE(WriteFileAtomically(dir / c.saved, std::vector<uint8_t>{1, 2, 3}));
        EXPECT_EQ(ReadBytes(dir / c.written), (std::vector<uint8_t>{1, 2, 3}));
        // The link text is unchanged, so each link is still a link rather than a file written in
        // its place.
        for (const auto& link : c.links) EXPECT_EQ(std::filesystem::read_symlink(dir / link.at), link.to) << link.at;
        EXPECT_EQ(std::filesystem::status(dir / "a/doc").permissions(), kOwnerReadWrite);
        std::set<std::string> expected = {"a", "b", "a/doc", c.written};
        for (const auto& link : c.links) expected.insert(link.at);
        // The exact set of names allows no temporary file. In the dangling case, the file the link
        // named is created.
        EXPECT_EQ(NamesUnder(dir.path()), expected);
    }
}

TEST(FileIo, ALoopOfLinksIsReportedAndLeftAsItIs) {
    TempDir dir;
    std::filesystem::create_symlink("b", dir / "a");
    std::filesystem::create_symlink("a", dir / "b");
    // The links point at each other, so resolving them fails with the system's loop error.
    auto failure = WriteFileAtomically(dir / "a", std::vector<uint8_t>{1});
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("Too many levels of symbolic links"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "a"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "b"));
    EXPECT_EQ(EntriesIn(dir.path()), 2u);
}

namespace {

// Numeric ids for chown and seteuid; they need no account behind them.
constexpr uid_t kOtherUser = 12345;
constexpr gid_t kOtherGroup = 12346;

// A failed stat is not reported and leaves the zeroed struct.
struct stat StatOf(const std::filesystem::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

// Acts as another user while it lives; only root may.
class EffectiveUser {
public:
    // Only the effective id changes. The real id stays root, which lets the destructor go back
    // with seteuid(0).
    explicit EffectiveUser(uid_t uid) { ok_ = ::seteuid(uid) == 0; }
    ~EffectiveUser() {
        // If root cannot be restored, the process aborts rather than run the remaining tests as
        // the other user.
        if (ok_ && ::seteuid(0) != 0) std::abort();
    }
    EffectiveUser(const EffectiveUser&) = delete;
    EffectiveUser& operator=(const EffectiveUser&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

}  // namespace

TEST(FileIo, ReplacingKeepsTheOldOwner) {
    // Only root can give a file to another user, so the test is skipped otherwise.
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    TempDir dir;
    WriteBytes(dir / "a.bin", {1});
    ASSERT_EQ(::chown((dir / "a.bin").c_str(), kOtherUser, kOtherGroup), 0);
    EXPECT_FALSE(WriteFileAtomically(dir / "a.bin", std::vector<uint8_t>{2}));
    EXPECT_EQ(ReadBytes(dir / "a.bin"), std::vector<uint8_t>{2});
    EXPECT_EQ(StatOf(dir / "a.bin").st_uid, kOtherUser);
    EXPECT_EQ(StatOf(dir / "a.bin").st_gid, kOtherGroup);
}

// The folder belongs to the other user and the file to root, with mode 0666. Acting as the other
// user, the save succeeds even though root's ownership cannot be handed on, and the file ends up
// owned by the saving user.
TEST(FileIo, AnOwnerTheUserMayNotGiveTheFileDoesNotStopTheSave) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may act as another user";
    TempDir dir;
    WriteBytes(dir / "a.bin", {1});
    ::chmod((dir / "a.bin").c_str(), 0666);  // root's file, which anyone may write
    ASSERT_EQ(::chown(dir.path().c_str(), kOtherUser, kOtherGroup), 0);
    EffectiveUser other(kOtherUser);
    ASSERT_TRUE(other.ok());
    EXPECT_FALSE(WriteFileAtomically(dir / "a.bin", std::vector<uint8_t>{2}));
    EXPECT_EQ(ReadBytes(dir / "a.bin"), std::vector<uint8_t>{2});
    EXPECT_EQ(StatOf(dir / "a.bin").st_uid, kOtherUser);
}

TEST(FileIo, WhatTheUserMayNotWriteIsRefusedAndKept) {
    // As an ordinary user: root may write any file.
    TempDir dir;
    const std::filesystem::path readOnly = dir / "read-only", lockedIn = dir / "locked" / "writable";
    std::filesystem::create_directory(dir / "locked");
    WriteBytes(readOnly, {1});
    WriteBytes(lockedIn, {1});
    std::filesystem::create_symlink(readOnly, dir / "link");
    ::chmod(readOnly.c_str(), 0444);
    ::chmod((dir / "locked").c_str(), 0555);
    // As root, everything is handed to the other user, and the effective user switches below, so
    // the permission bits decide. Without root, they decide for the test's own user.
    const bool root = ::geteuid() == 0;
    if (root) {
        for (const auto& path : {dir.path(), readOnly, dir / "locked", lockedIn})
            ASSERT_EQ(::lchown(path.c_str(), kOtherUser, kOtherGroup), 0);
    }
    const struct {
        std::filesystem::path target, kept;
        std::string reason;
    } cases[] = {
        {readOnly, readOnly, "cannot write " + readOnly.string() + ": Permission denied"},
        {dir / "link", readOnly, "cannot write " + readOnly.string() + ": Permission denied"},
        {lockedIn, lockedIn,
         "cannot create the temporary file of the save in " + (dir / "locked").string() + ": Permission denied"},
    };
    {
        std::optional<EffectiveUser> other;
        if (root) {
            ASSERT_TRUE(other.emplace(kOtherUser).ok());
        }
        for (const auto& c : cases) {
            // A link is reported by the path of its target; a file in a locked folder fails when
            // the temporary file is created in that folder.
            EXPECT_EQ(WriteFileAtomically(c.target, std::vector<uint8_t>{2}), c.reason) << c.target;
            EXPECT_EQ(ReadBytes(c.kept), std::vector<uint8_t>{1}) << c.target;
        }
    }
    // Only read-only, link and locked remain. The locked folder's mode is given back afterwards so
    // its contents can be deleted.
    EXPECT_EQ(EntriesIn(dir.path()), 3u);  // no temporary file is left
    ::chmod((dir / "locked").c_str(), 0755);
}

TEST(FileIo, ANewFileNeverReplacesWhatHasItsName) {
    TempDir dir;
    const std::vector<uint8_t> old = {9, 9}, bytes = {1, 2, 3};
    WriteBytes(dir / "file", old);
    std::filesystem::create_directory(dir / "folder");
    std::filesystem::create_symlink(dir / "elsewhere", dir / "link");  // dangling: writing through it would create
    using platform::NewFileOutcome;
    const struct {
        const char* name;
        NewFileOutcome outcome;
    } cases[] = {{"new", NewFileOutcome::Written},
                 {"file", NewFileOutcome::NameTaken},
                 {"folder", NewFileOutcome::NameTaken},
                 {"link", NewFileOutcome::NameTaken},
                 {"missing/new", NewFileOutcome::Failed}};
    // Each name is tried once with the same bytes. Only "new" may be written; the taken names must
    // keep what they held.
    for (const auto& c : cases) {
        const auto result = platform::WriteNewFile(dir / c.name, bytes);
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        // An error message is expected for Failed and only for Failed.
        EXPECT_EQ(result.error.empty(), c.outcome != NewFileOutcome::Failed) << c.name << ": " << result.error;
    }
    EXPECT_EQ(ReadBytes(dir / "new"), bytes);
    EXPECT_EQ(ReadBytes(dir / "file"), old);
    // The dangling link was not followed, so its target was never created.
    EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere"));
    // file, folder, link and new: no temporary file is left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 4);
}
