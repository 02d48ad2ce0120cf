/*
 * Checks how Windows-style paths map onto this system: a drive root taken from an environment
 * variable or else HOME, relative paths under the current folder, and pen folders read from the
 * current folder when a copy exists there.
 */
#include "platform/base/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/temp_dir.h"

using platform::MapWindowsPath;

class PathsTest : public ::testing::Test {
protected:
    // Unsets the variable after each test so a root set in one test does not reach the next.
    void TearDown() override { ::unsetenv(platform::kDriveRootVariable); }
};

TEST_F(PathsTest, DriveRootIsTheVariableElseHome) {
    ::setenv(platform::kDriveRootVariable, "/tmp/root", 1);
    EXPECT_EQ(platform::DriveRoot(), "/tmp/root");
    ::unsetenv(platform::kDriveRootVariable);
    EXPECT_EQ(platform::DriveRoot(), std::getenv("HOME"));
}

TEST_F(PathsTest, WindowsPathsMapUnderTheDriveRootKeepingCase) {
    ::setenv(platform::kDriveRootVariable, "/tmp/root", 1);
    // The drive letter and trailing backslash go and the case stays: "C:\Dalvek\font010\" becomes
    // "/tmp/root/Dalvek/font010".
    EXPECT_EQ(MapWindowsPath("C:\\Dalvek\\font010\\"), "/tmp/root/Dalvek/font010");
    EXPECT_EQ(MapWindowsPath("C:\\KelvashaExport\\"), "/tmp/root/KelvashaExport");
    EXPECT_EQ(MapWindowsPath("c:\\a\\..\\b"), "/tmp/root/a/b");
    // A path without a drive letter maps under the current folder, not the drive root.
    EXPECT_EQ(MapWindowsPath("MetaFiles\\lett_info.dat"), platform::CurrentFolder() / "MetaFiles/lett_info.dat");
}

TEST_F(PathsTest, MetaFilesIsInTheCurrentFolder) {
    EXPECT_EQ(platform::MetaFilesFolder(), std::filesystem::current_path() / "MetaFiles");
}

// A folder holding both pens, started in as the current folder, gives pen
// "10" while the folders the user's files go to stay on the drive root.
TEST_F(PathsTest, APenFolderBesideMetaFilesIsReadFromTheCurrentFolder) {
    TempDir dir;
    const auto pens = dir / "pens", drive = dir / "drive";
    std::filesystem::create_directories(pens / "Dalvek/font010");
    std::filesystem::create_directories(drive / "Dalvek/font010");
    ::setenv(platform::kDriveRootVariable, drive.c_str(), 1);
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(pens);

    EXPECT_EQ(platform::MapPenFolder("C:\\Dalvek\\font010\\"), pens / "Dalvek/font010");
    EXPECT_EQ(MapWindowsPath("C:\\KelvashaExport\\"), drive / "KelvashaExport");
    // With the current folder's copy gone, the same pen folder maps to the drive root, so each
    // call chooses by what exists then.
    std::filesystem::remove_all(pens / "Dalvek");
    EXPECT_EQ(platform::MapPenFolder("C:\\Dalvek\\font010\\"), drive / "Dalvek/font010");

    // Restores the process's current folder so later tests do not run inside the temporary folder.
    std::filesystem::current_path(before);
}
