#include "bench/standin_pens.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "glyphs/glyph_name_table.h"
#include "tools/standin_pen/pen_folder.h"

namespace bench {

namespace {

std::filesystem::path WritePens() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelv-bench-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so afterwards pattern names the folder it created.
    if (!::mkdtemp(pattern.data())) {
        std::perror("kelv bench: mkdtemp");
        std::exit(1);
    }
    if (auto failure = standin_pen::WriteStandInPens(pattern)) {
        std::fprintf(stderr, "kelv bench: %s\n", failure->c_str());
        std::exit(1);
    }
    return pattern;
}

}  // namespace

const std::filesystem::path& StandInPenRoot() {
    static const std::filesystem::path root = WritePens();
    // Remover is built after root, so at exit it is destroyed first, while root is still valid;
    // removal errors are ignored.
    static const struct Remover {
        ~Remover() {
            std::error_code ignored;
            std::filesystem::remove_all(root, ignored);
        }
    } remover;
    return root;
}

std::filesystem::path Pen01Folder() { return StandInPenRoot() / standin_pen::kPen01Folder; }
std::filesystem::path Pen10Folder() { return StandInPenRoot() / standin_pen::kPen10Folder; }

std::vector<std::filesystem::path> GlyphFiles() {
    std::vector<std::filesystem::path> files;
    for (const GlyphNameRow& row : kGlyphNameTable) {
        // Keys up to kPen01LastKey belong to pen 01 and later keys to pen 10.
        const auto folder = row.key <= kPen01LastKey ? Pen01Folder() : Pen10Folder();
        files.push_back(folder / (std::string(GlyphFileBaseName(row.key)) + ".emf"));
    }
    return files;
}

}  // namespace bench
