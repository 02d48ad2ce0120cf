// A new file on file systems that refuse the no-replace rename: NFS and many
// FUSE file systems answer any rename flag with EINVAL, some take no hard
// links either. The file is written all the same, and nothing is replaced.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/base/new_file_naming.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::NamingCalls;
using platform::NewFileOutcome;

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
        NamingCalls calls;
    } systems[] = {{"this one", platform::kSystemNamingCalls},
                   {"no rename flags", {RefuseFlags, Link}},
                   {"no rename flags, no links", {RefuseFlags, RefuseLinks}}};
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

TEST(NewFileNaming, AFailureOfTheDiskIsToldAndNotWorkedAround) {
    TempDir dir;
    const auto result = platform::WriteNewFile(dir / "new", std::vector<uint8_t>{1}, {FailDisk, Link});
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
    const auto written = platform::WriteNewFile(dir / "new", bytes, {RefuseFlags, RefuseLinksNotingTheFile});
    ASSERT_EQ(written.outcome, NewFileOutcome::Written) << written.error;
    struct stat st {};
    ASSERT_EQ(::stat((dir / "new").c_str(), &st), 0);
    EXPECT_NE(linkedFile, ino_t{0});
    EXPECT_EQ(st.st_ino, linkedFile);
    EXPECT_EQ(ReadBytes(dir / "new"), bytes);
    EXPECT_EQ(FilesIn(dir.path()), 1u);
}
