#pragma once
// Where the toolbar exports go: the export folder, made when missing, and a
// name from the local time ("Kelvasha-" and yyMMddHHmmss) that never
// replaces a file: a name taken gets "-2", "-3" … before its extension. The
// image is written once, and the folder read once to find the first free
// name, so the names taken cost no more writing.

#include <ctime>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "export/export_result.h"
#include "platform/base/new_file_naming.h"

namespace exporter {

enum class FileFormat { Png, Emf, Svg };

// "png", "emf" or "svg".
const char* ExtensionOf(FileFormat format);

// The name without extension for the local time `local`.
std::string AutomaticStem(const std::tm& local);

// Makes the folder with its parents when missing and gives it back, or the
// message why it cannot be made or is not a folder.
ExportResult<std::filesystem::path> MakeExportFolder(const std::filesystem::path& folder);

// Writes the bytes as folder/stem.extension, or the first free of
// folder/stem-2.extension, folder/stem-3.extension … (a bounded number),
// and gives the path written; `calls` are the system's but in tests. Both
// writers say "The export was not saved: " and why, when they fail.
ExportResult<std::filesystem::path> WriteUnderFreeName(
    const std::filesystem::path& folder, std::string_view stem, std::string_view extension,
    std::span<const uint8_t> bytes, const platform::NewFileCalls& calls = platform::kSystemNewFileCalls);

// Writes the bytes as the file chosen in a save dialog, replacing it, and
// gives its path back.
ExportResult<std::filesystem::path> WriteChosenFile(const std::filesystem::path& path, std::span<const uint8_t> bytes);

}  // namespace exporter
