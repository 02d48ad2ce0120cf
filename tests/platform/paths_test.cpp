#include "platform/base/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>

using platform::MapWindowsPath;

class PathsTest : public ::testing::Test {
protected:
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
    EXPECT_EQ(MapWindowsPath("C:\\Dalvek\\font010\\"), "/tmp/root/Dalvek/font010");
    EXPECT_EQ(MapWindowsPath("C:\\KelvashaExport\\"), "/tmp/root/KelvashaExport");
    EXPECT_EQ(MapWindowsPath("c:\\a\\..\\b"), "/tmp/root/a/b");
    EXPECT_EQ(MapWindowsPath("MetaFiles\\lett_info.dat"), platform::CurrentFolder() / "MetaFiles/lett_info.dat");
}

TEST_F(PathsTest, MetaFilesIsInTheCurrentFolder) {
    EXPECT_EQ(platform::MetaFilesFolder(), std::filesystem::current_path() / "MetaFiles");
}
