#pragma once
// Where the program finds its files on Linux: the glyphs of pen "01" in the
// current folder's `MetaFiles/`, and the folders the program names by paths
// on drive `C:\` (pen "10"'s glyphs, the export folder) under the user's home
// folder, or under the folder named by KELVASHA_DRIVE_C when that variable is
// set. A pen folder held by the current folder, beside `MetaFiles/`, is read
// from there, so that one folder may hold both pens while the user's files
// go to the drive root. Folder names keep their case.

#include <filesystem>
#include <string_view>

namespace platform {

inline constexpr const char* kDriveRootVariable = "KELVASHA_DRIVE_C";

std::filesystem::path CurrentFolder();
std::filesystem::path MetaFilesFolder();  // <current folder>/MetaFiles
std::filesystem::path DriveRoot();        // $KELVASHA_DRIVE_C, else $HOME

// Maps a Windows path "C:\A\B\" to DriveRoot()/A/B. The
// components keep their case; a path that does not start with a drive letter
// is taken relative to the current folder.
std::filesystem::path MapWindowsPath(std::string_view windowsPath);

// Maps the glyph folder of a pen, "C:\A\B\": the current folder's A/B when
// that folder exists, else MapWindowsPath's DriveRoot()/A/B.
std::filesystem::path MapPenFolder(std::string_view windowsPath);

}  // namespace platform
