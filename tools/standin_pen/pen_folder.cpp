/*
 * Writes each glyph of the name table as a metafile into its pen's folder, gathering each glyph's
 * path text line, then writes the path text. The first failure stops the run and returns its
 * reason.
 */
#include "tools/standin_pen/pen_folder.h"

#include <fstream>
#include <span>
#include <system_error>

#include "glyphs/glyph_name_table.h"
#include "tools/standin_pen/art_files.h"
#include "tools/standin_pen/font_letters.h"
#include "tools/standin_pen/glyph_art.h"

namespace standin_pen {

namespace {

std::optional<std::string> WriteFile(const std::filesystem::path& path, std::span<const char> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    // The stream is checked after close, so a file that never opened, a short write or a failed
    // flush is reported.
    if (!out) return "cannot write " + path.string();
    return std::nullopt;
}

std::optional<std::string> MakeFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // An existing folder is not an error, and a failure comes back as an error code instead of an
    // exception.
    std::filesystem::create_directories(folder, ec);
    if (ec) return "cannot make " + folder.string() + ": " + ec.message();
    return std::nullopt;
}

}  // namespace

std::optional<std::string> WriteStandInPens(const std::filesystem::path& root) {
    if (auto problem = NastaliqFontProblem()) return problem;
    const std::filesystem::path pen01 = root / kPen01Folder, pen10 = root / kPen10Folder;
    for (const auto& folder : {pen01, pen10})
        if (auto failure = MakeFolder(folder)) return failure;
    std::string pathText;
    for (const GlyphNameRow& row : kGlyphNameTable) {
        const GlyphArt art = DrawGlyph(row.key);
        const std::vector<uint8_t> metafile = ArtToMetafile(art);
        // Keys from kPen10FirstKey up belong to pen 10.
        const auto& folder = row.key >= kPen10FirstKey ? pen10 : pen01;
        const auto file = folder / (std::string(GlyphFileBaseName(row.key)) + ".emf");
        if (auto failure = WriteFile(file, {reinterpret_cast<const char*>(metafile.data()), metafile.size()}))
            return failure;
        // Lines for both pens' glyphs go into the single path text in pen 01's folder.
        pathText += PathTextLine(row.name, art);
    }
    return WriteFile(pen01 / kPathTextFile, pathText);
}

}  // namespace standin_pen
