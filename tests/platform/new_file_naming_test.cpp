// A new file on file systems that refuse the no-replace rename: NFS and many
// FUSE file systems answer any rename flag with EINVAL, some take no hard
// links either. The file is written all the same, nothing is replaced, and
// nothing is removed that the write cannot prove it made.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <optional>

#include "platform/base/new_file_naming.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::NewFileCalls;
using platform::NewFileOutcome;

// The system's calls, but for the no-replace rename and the link.
NewFileCalls Naming(int (*renameNoReplace)(const char*, const char*), int (*link)(const char*, const char*)) {
    NewFileCalls calls = platform::kSystemNewFileCalls;
    calls.renameNoReplace = renameNoReplace;
    calls.link = link;
    return calls;
}

int RefuseFlags(const char*, const char*) { return EINVAL; }
int RefuseLinks(const char*, const char*) { return EPERM; }
int FailDisk(const char*, const char*) { return EIO; }
int Link(const char* from, const char* to) { return ::link(from, to) == 0 ? 0 : errno; }

// Refuses links as RefuseLinks does, and notes which file was to be linked:
// the finished temporary file.
ino_t linkedFile = 0;
int RefuseLinksNotingTheFile(const char* from, const char*) {
    struct stat st {};
    linkedFile = ::stat(from, &st) == 0 ? st.st_ino : 0;
    return EPERM;
}

size_t FilesIn(const std::filesystem::path& folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

}  // namespace

TEST(NewFileNaming, FileSystemsWithoutRenameFlagsStillGetTheFileAndNeverLoseOne) {
    const struct {
        const char* system;
        NewFileCalls calls;
    } systems[] = {{"this one", platform::kSystemNewFileCalls},
                   {"no rename flags", Naming(RefuseFlags, Link)},
                   {"no rename flags, no links", Naming(RefuseFlags, RefuseLinks)}};
    const std::vector<uint8_t> old = {9, 9}, bytes = {1, 2, 3};
    for (const auto& s : systems) {
        TempDir dir;
        WriteBytes(dir / "taken", old);
        const auto written = platform::WriteNewFile(dir / "new", bytes, s.calls);
        EXPECT_EQ(written.outcome, NewFileOutcome::Written) << s.system << ": " << written.error;
        EXPECT_EQ(ReadBytes(dir / "new"), bytes) << s.system;
        const auto taken = platform::WriteNewFile(dir / "taken", bytes, s.calls);
        EXPECT_EQ(taken.outcome, NewFileOutcome::NameTaken) << s.system << ": " << taken.error;
        EXPECT_EQ(ReadBytes(dir / "taken"), old) << s.system;
        EXPECT_EQ(FilesIn(dir.path()), 2u) << s.system << ": no temporary file is left";
    }
}

TEST(NewFileNaming, AFileWrittenOnceTakesTheFirstFreeNameItClaimsAndNoOther) {
    const NewFileCalls systems[] = {platform::kSystemNewFileCalls, Naming(RefuseFlags, Link),
                                    Naming(RefuseFlags, RefuseLinks)};
    const std::vector<uint8_t> bytes = {1, 2, 3};
    for (const auto& calls : systems) {
        TempDir dir;
        WriteBytes(dir / "taken", {9});
        platform::NewFile file(dir.path(), "kind", bytes, calls);
        ASSERT_FALSE(file.error()) << *file.error();
        EXPECT_EQ(file.Claim(dir / "taken").outcome, NewFileOutcome::NameTaken);
        EXPECT_EQ(file.Claim(dir / "free").outcome, NewFileOutcome::Written);
        EXPECT_EQ(file.Claim(dir / "another").outcome, NewFileOutcome::Failed);
        EXPECT_EQ(ReadBytes(dir / "free"), bytes);
        EXPECT_FALSE(std::filesystem::exists(dir / "another"));
    }
}

TEST(NewFileNaming, AFailureOfTheDiskIsToldAndNotWorkedAround) {
    TempDir dir;
    const auto result = platform::WriteNewFile(dir / "new", std::vector<uint8_t>{1}, Naming(FailDisk, Link));
    EXPECT_EQ(result.outcome, NewFileOutcome::Failed);
    EXPECT_NE(result.error.find("Input/output error"), std::string::npos) << result.error;
    EXPECT_EQ(FilesIn(dir.path()), 0u);
}

TEST(NewFileNaming, WithoutRenameFlagsAndLinksTheFinishedFileIsMovedOntoTheName) {
    // The bytes are never written under the new name, so a write killed
    // midway cannot leave a part of the file there: the file that gets the
    // name is the temporary file, finished beside it.
    TempDir dir;
    const std::vector<uint8_t> bytes(100'000, 7);
    const auto written = platform::WriteNewFile(dir / "new", bytes, Naming(RefuseFlags, RefuseLinksNotingTheFile));
    ASSERT_EQ(written.outcome, NewFileOutcome::Written) << written.error;
    struct stat st {};
    ASSERT_EQ(::stat((dir / "new").c_str(), &st), 0);
    EXPECT_NE(linkedFile, ino_t{0});
    EXPECT_EQ(st.st_ino, linkedFile);
    EXPECT_EQ(ReadBytes(dir / "new"), bytes);
    EXPECT_EQ(FilesIn(dir.path()), 1u);
}

namespace {

// Another program at work in the folder: what it writes under the name.
const std::vector<uint8_t> kTheirs = {5, 5};

// It removes the file under `path` and writes its own there.
void PutTheirs(const char* path, const std::vector<uint8_t>& bytes) {
    ::unlink(path);
    WriteBytes(path, bytes);
}

int Create(const char* path, int* fd) { return platform::kSystemNewFileCalls.createExclusive(path, fd); }

// The placeholder is made, and the other program acts before the rename.
int CreateThenReplaced(const char* path, int* fd) {
    const int err = Create(path, fd);
    PutTheirs(path, kTheirs);
    return err;
}
int CreateThenWrittenInto(const char* path, int* fd) {
    const int err = Create(path, fd);
    std::ofstream(path, std::ios::binary | std::ios::app).put(6);
    return err;
}
int CreateThenRemoved(const char* path, int* fd) {
    const int err = Create(path, fd);
    ::unlink(path);
    return err;
}

// The rename fails as a disk does, the other program having acted or not.
int RenameFails(const char*, const char*) { return EIO; }
int ReplacedThenRenameFails(const char*, const char* to) {
    PutTheirs(to, kTheirs);
    return EIO;
}
int ReplacedByAnEmptyFileThenRenameFails(const char*, const char* to) {
    PutTheirs(to, {});
    return EIO;
}

}  // namespace

TEST(NewFileNaming, ThePlaceholderIsRenamedOverOrRemovedOnlyWhileItIsStillItsOwn) {
    // Without rename flags and links the name is reserved by an empty file.
    // Another program may replace it, write into it or remove it before the
    // rename; a failed rename then removes only the write's own empty file,
    // never theirs, empty or not. Nothing of the write is left behind.
    const struct {
        const char* what;
        int (*createExclusive)(const char*, int*);
        int (*rename)(const char*, const char*);
        NewFileOutcome outcome;
        std::optional<std::vector<uint8_t>> underTheName;
    } cases[] = {
        {"replaced before the rename", CreateThenReplaced, nullptr, NewFileOutcome::NameTaken, kTheirs},
        {"written into before the rename", CreateThenWrittenInto, nullptr, NewFileOutcome::NameTaken,
         std::vector<uint8_t>{6}},
        {"removed before the rename", CreateThenRemoved, nullptr, NewFileOutcome::NameTaken, std::nullopt},
        {"own, the rename failing", nullptr, RenameFails, NewFileOutcome::Failed, std::nullopt},
        {"replaced while the rename fails", nullptr, ReplacedThenRenameFails, NewFileOutcome::Failed, kTheirs},
        {"replaced by an empty file while the rename fails", nullptr, ReplacedByAnEmptyFileThenRenameFails,
         NewFileOutcome::Failed, std::vector<uint8_t>{}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        NewFileCalls calls = Naming(RefuseFlags, RefuseLinks);
        if (c.createExclusive) calls.createExclusive = c.createExclusive;
        if (c.rename) calls.rename = c.rename;
        const auto result = platform::WriteNewFile(dir / "new", std::vector<uint8_t>{1, 2, 3}, calls);
        EXPECT_EQ(result.outcome, c.outcome) << c.what << ": " << result.error;
        EXPECT_EQ(std::filesystem::exists(dir / "new"), c.underTheName.has_value()) << c.what;
        if (c.underTheName) {
            EXPECT_EQ(ReadBytes(dir / "new"), *c.underTheName) << c.what;
        }
        EXPECT_EQ(FilesIn(dir.path()), c.underTheName ? 1u : 0u) << c.what << ": no temporary file is left";
    }
}
