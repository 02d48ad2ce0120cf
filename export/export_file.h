#pragma once
// Where the toolbar exports go: the export folder, made when missing, and a
// name from the local time ("Kelvasha-" and yyMMddHHmmss) that never
// replaces a file: a name taken gets "-2", "-3" … before its extension.

#include <ctime>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace exporter {

enum class FileFormat { Png, Emf, Svg };

// "png", "emf" or "svg".
const char* ExtensionOf(FileFormat format);

// The name without extension for the local time `local`.
std::string AutomaticStem(const std::tm& local);

// Makes the folder with its parents when missing; the message when it
// cannot be made or is not a folder.
std::optional<std::string> MakeExportFolder(const std::filesystem::path& folder);

// The file written, or the message why none was.
struct WrittenExport {
    std::filesystem::path path;
    std::string error;  // empty on success
};

// Writes the bytes as folder/stem.extension, or the first free of
// folder/stem-2.extension, folder/stem-3.extension … (a bounded number).
// Both writers say "The export was not saved: " and why, when they fail.
WrittenExport WriteUnderFreeName(const std::filesystem::path& folder, std::string_view stem,
                                 std::string_view extension, std::span<const uint8_t> bytes);

// Writes the bytes as the file chosen in a save dialog, replacing it; the
// message why it was not written, if it was not.
std::optional<std::string> WriteChosenFile(const std::filesystem::path& path, std::span<const uint8_t> bytes);

}  // namespace exporter
