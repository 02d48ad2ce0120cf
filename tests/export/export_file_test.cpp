/*
 * Checks how an export picks and claims a file name and writes its image. It covers the automatic
 * stem from the local time, numbered names after taken ones, folder creation, what killed exports
 * leave behind, and the limit of 1000 names. Some tests pass WriteUnderFreeName a table of system
 * calls built from the real ones, with the naming calls replaced or refused and every write and
 * claim counted in a global. Others fork a child so that an export can be killed midway, or fill a
 * folder with taken names.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "export/export_file.h"
#include "tests/support/temp_dir.h"

TEST(ExportFile, TheAutomaticNameIsTheLocalTimeInTwelveDigits) {
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, so month 11 prints as 12. The stem holds two
    // digits each of year, month, day, hour, minute and second.
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 13;
    local.tm_hour = 5;
    local.tm_min = 7;
    local.tm_sec = 9;
    EXPECT_EQ(exporter::AutomaticStem(local), "Kelvasha-261213050709");
    local.tm_hour = 23;
    local.tm_year = 2100 - 1900;
    // Only the year's last two digits are kept, so a year at the start of a century prints as 00.
    // Hour 23 stays 23.
    EXPECT_EQ(exporter::AutomaticStem(local), "Kelvasha-001213230709");
}

TEST(ExportFile, ATakenNameGetsTheNextNumberAndNothingIsReplaced) {
    TempDir dir;
    const std::vector<uint8_t> first = {1}, second = {2}, third = {3};
    const char* expected[] = {"Kelvasha-261213050709.png", "Kelvasha-261213050709-2.png",
                              "Kelvasha-261213050709-3.png"};
    const std::vector<uint8_t>* contents[] = {&first, &second, &third};
    for (int i = 0; i < 3; ++i) {
        const auto written = exporter::WriteUnderFreeName(dir.path(), "Kelvasha-261213050709", "png", *contents[i]);
        ASSERT_TRUE(written.ok()) << written.error().message;
        EXPECT_EQ(*written, dir / expected[i]);
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadBytes(dir / expected[i]), *contents[i]) << expected[i];
    // Three files and nothing else: no temporary file stays behind and no earlier export is
    // replaced.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3);
}

namespace {

// What an export asks of the system, counted: the image's writing (each with
// its sync), and the names claimed (one call a name, whichever way the file
// system names new files).
struct Counts {
    int writes = 0;
    int claims = 0;
} counted;

const platform::NewFileCalls& kSystem = platform::kSystemNewFileCalls;

int CountedWriteAndSync(int fd, std::span<const uint8_t> bytes) {
    ++counted.writes;
    return kSystem.writeAndSync(fd, bytes);
}
int CountedRenameNoReplace(const char* from, const char* to) {
    ++counted.claims;
    return kSystem.renameNoReplace(from, to);
}
// Answers with EINVAL, as a system without the no-replace rename would. It is not counted, since
// no name is claimed.
int RefuseFlags(const char*, const char*) { return EINVAL; }
int CountedLink(const char* from, const char* to) {
    ++counted.claims;
    return kSystem.link(from, to);
}
// Answers with EPERM, as a file system without hard links would.
int RefuseLinks(const char*, const char*) { return EPERM; }
int CountedCreateExclusive(const char* path, int* fd) {
    ++counted.claims;
    return kSystem.createExclusive(path, fd);
}

using NamingCall = int (*)(const char* from, const char* to);

// The system's calls, counted, but for the no-replace rename and the link.
platform::NewFileCalls Counted(NamingCall renameNoReplace, NamingCall link) {
    // Starts from the real calls, so everything but the two naming calls and the counted create
    // and write behaves as on the system.
    platform::NewFileCalls calls = kSystem;
    calls.renameNoReplace = renameNoReplace;
    calls.link = link;
    calls.createExclusive = CountedCreateExclusive;
    calls.writeAndSync = CountedWriteAndSync;
    return calls;
}

constexpr const char* kStem = "Kelvasha-261213050709";

}  // namespace

TEST(ExportFile, TakenNamesCostNeitherAWriteNorAClaim) {
    // The folder read once tells the taken names: the image is written and
    // synced once, and only the free name is claimed.
    constexpr int kTaken = 400;
    const std::vector<uint8_t> image(4096, 7);
    const struct {
        const char* what;
        platform::NewFileCalls calls;
    } systems[] = {{"this one", Counted(CountedRenameNoReplace, CountedLink)},
                   {"no rename flags", Counted(RefuseFlags, CountedLink)},
                   {"no rename flags, no links", Counted(RefuseFlags, RefuseLinks)}};
    for (const auto& system : systems) {
        TempDir dir;
        WriteBytes(dir / (std::string(kStem) + ".png"), {1});
        // With the plain name and -2 to -400 taken, the free name is -401.
        for (int number = 2; number <= kTaken; ++number)
            WriteBytes(dir / (kStem + ("-" + std::to_string(number)) + ".png"), {1});
        counted = {};
        const auto written = exporter::WriteUnderFreeName(dir.path(), kStem, "png", image, system.calls);
        ASSERT_TRUE(written.ok()) << system.what << ": " << written.error().message;
        EXPECT_EQ(*written, dir / (kStem + ("-" + std::to_string(kTaken + 1)) + ".png")) << system.what;
        EXPECT_EQ(ReadBytes(*written), image) << system.what;
        // Whether the name is claimed by rename, by link or by exclusive create, the image is
        // written once and one call claims the free name. Refused calls are not counted.
        EXPECT_EQ(counted.writes, 1) << system.what;
        EXPECT_EQ(counted.claims, 1) << system.what;
    }
}

namespace {

// Another export takes the name the moment before it is claimed, twice.
int takenMeanwhile = 0;
int ClaimAfterAnotherExport(const char* from, const char* to) {
    // Before each of the first two claims, another file takes the target name, so the no-replace
    // rename fails and the export moves on to the next name.
    if (takenMeanwhile < 2 && !std::filesystem::exists(to)) ++takenMeanwhile, WriteBytes(to, {1});
    return CountedRenameNoReplace(from, to);
}

}  // namespace

TEST(ExportFile, NamesTakenWhileTheExportRunsCostAClaimEachAndNoWrite) {
    TempDir dir;
    const platform::NewFileCalls calls = Counted(ClaimAfterAnotherExport, CountedLink);
    counted = {};
    const std::vector<uint8_t> image = {4, 2};
    const auto written = exporter::WriteUnderFreeName(dir.path(), kStem, "png", image, calls);
    ASSERT_TRUE(written.ok()) << written.error().message;
    EXPECT_EQ(*written, dir / (std::string(kStem) + "-3.png"));
    EXPECT_EQ(ReadBytes(*written), image);
    EXPECT_EQ(counted.writes, 1);
    // The plain name and -2 are lost and -3 is claimed: three claims and one write. The folder
    // holds the two taken files plus the export.
    EXPECT_EQ(counted.claims, 3);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3);  // no temporary file is left
}

TEST(ExportFile, TheFirstFreeNameIsTakenAndLookAlikesLeaveTheirsFree) {
    TempDir dir;
    const std::string stem = kStem;
    // None of these is the stem's -2 name. They have a zero-padded number, another extension, or
    // other text before the number or the stem.
    for (const std::string& name : {stem + ".png", stem + "-3.png", stem + "-02.png", stem + "-2.png.part",
                                   stem + "-2.svg", stem + "0-2.png", "x" + stem + "-2.png"})
        WriteBytes(dir / name, {1});
    const char* expected[] = {"-2.png", "-4.png"};
    // The first export takes the free -2. The second finds -2 and -3 taken and takes -4.
    for (const char* end : expected) {
        const auto written = exporter::WriteUnderFreeName(dir.path(), stem, "png", std::vector<uint8_t>{2});
        ASSERT_TRUE(written.ok()) << written.error().message;
        EXPECT_EQ(*written, dir / (stem + end));
    }
}

TEST(ExportFile, FoldersAreMadeAndFailuresTold) {
    TempDir dir;
    EXPECT_TRUE(exporter::MakeExportFolder(dir / "a/b/KelvashaExport").ok());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a/b/KelvashaExport"));
    EXPECT_TRUE(exporter::MakeExportFolder(dir / "a/b/KelvashaExport").ok());  // already there
    WriteBytes(dir / "file", {1});
    // A path that is a file, or that lies under a file, cannot become a folder.
    EXPECT_FALSE(exporter::MakeExportFolder(dir / "file").ok());
    EXPECT_FALSE(exporter::MakeExportFolder(dir / "file/KelvashaExport").ok());

    // WriteUnderFreeName does not make the folder: a missing folder fails the export with a
    // message.
    const auto written = exporter::WriteUnderFreeName(dir / "missing", "Kelvasha-1", "svg", std::vector<uint8_t>{1});
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.error().message, "");
}

namespace {

// The hidden files in the folder.
std::vector<std::string> HiddenFiles(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(".")) names.push_back(entry.path().filename().string());
    return names;
}

// Starts an export in a child process and kills it once its temporary file
// is there: the export is still writing or syncing it. False when the export
// ended first.
bool KillAnExportMidway(const std::filesystem::path& folder, std::string_view stem) {
    // 16 MiB gives the child enough writing and syncing to be caught while its temporary file is
    // present.
    const std::vector<uint8_t> bytes(size_t{16} << 20, 1);
    const pid_t child = ::fork();
    if (child == 0) {
        // _exit ends the child without running exit handlers or flushing the streams it shares
        // with the test process.
        exporter::WriteUnderFreeName(folder, stem, "png", bytes);
        ::_exit(0);
    }
    int status = 0;
    // Polls until the temporary file shows or the child has ended. waitpid with WNOHANG returns 0
    // while the child still runs.
    while (HiddenFiles(folder).empty() && ::waitpid(child, &status, WNOHANG) == 0) {
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    // True only when the kill ended the child, not a normal exit.
    return WIFSIGNALED(status);
}

}  // namespace

TEST(ExportFile, TheNextExportRemovesWhatKilledExportsLeft) {
    TempDir dir;
    constexpr int kAttempts = 5;
    int killed = 0;
    for (int i = 0; i < kAttempts && killed == 0; ++i) killed += KillAnExportMidway(dir.path(), "Kelvasha-261214222510");
    ASSERT_GT(killed, 0) << "no export was killed while writing";
    ASSERT_FALSE(HiddenFiles(dir.path()).empty());
    // The killed export left only hidden files; none sits under a visible export name.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_TRUE(entry.path().filename().string().starts_with(".")) << "a part of an export under its name";
    WriteBytes(dir / ".other.kelvsave-AbC123", {1});  // not an export's

    const auto next = exporter::WriteUnderFreeName(dir.path(), "Kelvasha-261214222611", "png", std::vector<uint8_t>{2});
    ASSERT_TRUE(next.ok()) << next.error().message;
    // The next export removes the killed exports' hidden files and leaves the hidden file of
    // another kind alone.
    EXPECT_EQ(HiddenFiles(dir.path()), std::vector<std::string>{".other.kelvsave-AbC123"});
}

namespace {

// The last name an export tries: "<stem>-1000".
constexpr int kLastNumber = 1000;

// Fills the folder with the stem's names, the plain one and every numbered
// one up to `last`.
void TakeNames(const std::filesystem::path& folder, int last) {
    WriteBytes(folder / (std::string(kStem) + ".png"), {1});
    for (int number = 2; number <= last; ++number)
        WriteBytes(folder / (kStem + ("-" + std::to_string(number)) + ".png"), {1});
}

size_t FilesIn(const std::filesystem::path& folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

}  // namespace

TEST(ExportFile, TheLastNumberedNameIsClaimedWhenOnlyItIsFree) {
    TempDir dir;
    // Taking names up to -999 leaves -1000, the last name tried, as the only free one.
    TakeNames(dir.path(), kLastNumber - 1);
    const std::vector<uint8_t> image = {9, 9};
    const auto written = exporter::WriteUnderFreeName(dir.path(), kStem, "png", image);
    ASSERT_TRUE(written.ok()) << written.error().message;
    EXPECT_EQ(*written, dir / (kStem + ("-" + std::to_string(kLastNumber)) + ".png"));
    EXPECT_EQ(ReadBytes(*written), image);
}

TEST(ExportFile, WithEveryNameTakenTheExportFailsAndSaysSo) {
    TempDir dir;
    TakeNames(dir.path(), kLastNumber);
    const auto written = exporter::WriteUnderFreeName(dir.path(), kStem, "png", std::vector<uint8_t>{9, 9});
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().message, "The export was not saved: every name from " + std::string(kStem) +
                                           ".png to " + kStem + "-1000.png is taken in " + dir.path().string());
    // The plain name and -2 to -1000 make 1000 files, so nothing was added, and -1000 keeps its
    // one byte.
    EXPECT_EQ(FilesIn(dir.path()), size_t{kLastNumber});  // no temporary file is left
    EXPECT_EQ(ReadBytes(dir / (std::string(kStem) + "-1000.png")), std::vector<uint8_t>{1});
}
