#include <gtest/gtest.h>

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
        ASSERT_EQ(written.error, "");
        EXPECT_EQ(written.path, dir / expected[i]);
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadBytes(dir / expected[i]), *contents[i]) << expected[i];
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3);
}

TEST(ExportFile, FoldersAreMadeAndFailuresTold) {
    TempDir dir;
    EXPECT_FALSE(exporter::MakeExportFolder(dir / "a/b/KelvashaExport"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a/b/KelvashaExport"));
    EXPECT_FALSE(exporter::MakeExportFolder(dir / "a/b/KelvashaExport"));  // already there
    WriteBytes(dir / "file", {1});
    EXPECT_TRUE(exporter::MakeExportFolder(dir / "file"));
    EXPECT_TRUE(exporter::MakeExportFolder(dir / "file/KelvashaExport"));

    const auto written = exporter::WriteUnderFreeName(dir / "missing", "Kelvasha-1", "svg", std::vector<uint8_t>{1});
    EXPECT_NE(written.error, "");
    EXPECT_TRUE(written.path.empty());
}
