#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "export/export_file.h"
#include "tests/support/temp_dir.h"

TEST(ExportFile, TheAutomaticNameIsTheLocalTimeInTwelveDigits) {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 13;
    local.tm_hour = 5;
    local.tm_min = 7;
    local.tm_sec = 9;
    EXPECT_EQ(exporter::AutomaticStem(local), "Kelvasha-261213050709");
    local.tm_hour = 23;
    local.tm_year = 2100 - 1900;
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
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3);
}

TEST(ExportFile, FoldersAreMadeAndFailuresTold) {
    TempDir dir;
    EXPECT_TRUE(exporter::MakeExportFolder(dir / "a/b/KelvashaExport").ok());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a/b/KelvashaExport"));
    EXPECT_TRUE(exporter::MakeExportFolder(dir / "a/b/KelvashaExport").ok());  // already there
    WriteBytes(dir / "file", {1});
    EXPECT_FALSE(exporter::MakeExportFolder(dir / "file").ok());
    EXPECT_FALSE(exporter::MakeExportFolder(dir / "file/KelvashaExport").ok());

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
    const std::vector<uint8_t> bytes(size_t{16} << 20, 1);
    const pid_t child = ::fork();
    if (child == 0) {
        exporter::WriteUnderFreeName(folder, stem, "png", bytes);
        ::_exit(0);
    }
    int status = 0;
    while (HiddenFiles(folder).empty() && ::waitpid(child, &status, WNOHANG) == 0) {
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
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
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_TRUE(entry.path().filename().string().starts_with(".")) << "a part of an export under its name";
    WriteBytes(dir / ".other.kelvsave-AbC123", {1});  // not an export's

    const auto next = exporter::WriteUnderFreeName(dir.path(), "Kelvasha-261214222611", "png", std::vector<uint8_t>{2});
    ASSERT_TRUE(next.ok()) << next.error().message;
    EXPECT_EQ(HiddenFiles(dir.path()), std::vector<std::string>{".other.kelvsave-AbC123"});
}
