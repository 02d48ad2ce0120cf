#pragma once
// Writes the complete stand-in pens into a folder laid out as the program
// reads it when that folder is both its current folder and its drive root:
// MetaFiles/ with pen 01's glyphs and the path text lett_info.dat, and
// Dalvek/font010/ with pen 10's glyphs.

#include <filesystem>
#include <optional>
#include <string>

namespace standin_pen {

inline constexpr const char* kPen01Folder = "MetaFiles";
inline constexpr const char* kPen10Folder = "Dalvek/font010";
inline constexpr const char* kPathTextFile = "lett_info.dat";

// Returns the reason when a folder or file cannot be written. The path text
// is written last, so its presence marks a complete set.
std::optional<std::string> WriteStandInPens(const std::filesystem::path& root);

}  // namespace standin_pen
