// A new file on file systems that refuse the no-replace rename: NFS and many
// FUSE file systems answer any rename flag with EINVAL, some take no hard
// links either. The file is written all the same, and nothing is replaced.

#include <gtest/gtest.h>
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
