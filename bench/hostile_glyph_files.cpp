// Writes the glyph families of the tests that the fuzz seeds leave out, one
// metafile each, into a folder, for hostile_emf_render.sh: the hostile
// families, the plausible letters beside them, the ordinary drawings that
// were once drawn in part and the tiny-curve strokes.
// Usage: hostile_glyph_files FOLDER

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/drawing_families.h"
#include "tests/support/hostile_glyphs.h"
#include "tests/support/temp_dir.h"

namespace {

using hostile_glyphs::Glyph;

std::vector<Glyph> Families() {
    std::vector<Glyph> glyphs = hostile_glyphs::Hostile();
    for (Glyph glyph : {hostile_glyphs::BezierLetter(), hostile_glyphs::OutlineWithAThinPen(),
                        hostile_glyphs::PenDrawnCentreLine()})
        glyphs.push_back(std::move(glyph));
    for (auto family : {drawing_families::Ordinary(), drawing_families::TinyCurveStrokes()})
        glyphs.insert(glyphs.end(), family.begin(), family.end());
    return glyphs;
}

// "glyph_07_a_dashed_pen.emf": the family's name in letters, digits and underscores.
std::string FileName(size_t index, const std::string& name) {
    std::string file = "glyph_" + std::string(index < 10 ? "0" : "") + std::to_string(index) + "_";
    for (char c : name) file += std::isalnum(static_cast<unsigned char>(c)) ? char(std::tolower(c)) : '_';
    return file + ".emf";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: hostile_glyph_files FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::vector<Glyph> glyphs = Families();
    for (size_t i = 0; i < glyphs.size(); ++i) WriteBytes(folder / FileName(i, glyphs[i].name), glyphs[i].bytes);
    return 0;
}
