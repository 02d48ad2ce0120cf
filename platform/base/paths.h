#pragma once
// Where the program finds its files on Linux. The original's folders keep
// their names: the current folder's `MetaFiles/` stays as it is, and paths on
// the original's drive root `C:\` live under the user's home folder, or under
// the folder named by KELVASHA_DRIVE_C when that variable is set.

#include <filesystem>
#include <string_view>

namespace platform {

inline constexpr const char* kDriveRootVariable = "KELVASHA_DRIVE_C";

std::filesystem::path CurrentFolder();
std::filesystem::path MetaFilesFolder();  // <current folder>/MetaFiles
std::filesystem::path DriveRoot();        // $KELVASHA_DRIVE_C, else $HOME

// Maps a path of the original's form "C:\A\B\" to DriveRoot()/A/B. The
// components keep their case; a path that does not start with a drive letter
// is taken relative to the current folder.
std::filesystem::path MapWindowsPath(std::string_view windowsPath);

}  // namespace platform
