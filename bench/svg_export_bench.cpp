// The SVG export of a long composition against a long path text whose
// glyph entries come last, beside its floor: reading the path text.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "bench/side_by_side.h"
#include "bench/standin_pens.h"
#include "export/svg_document.h"
#include "glyphs/glyph_catalogue.h"
#include "glyphs/lett_info.h"

namespace {

using exporter::LetterChoice;

constexpr int kLetters = 16131;
constexpr int kPen01Keys = 1750;
constexpr size_t kPathTextBytes = size_t{63} << 20;  // just under the longest path text read
constexpr platform::Size kCanvas{1400, 800};

// The stand-in pen's path text after entries of names no glyph has, so that
// the text is 63 MiB and every search from its start crosses the filler.
const std::filesystem::path& LongPathTextFolder() {
    static const std::filesystem::path folder = [] {
        const auto root = bench::StandInPenRoot() / "long_path_text";
        std::filesystem::create_directories(root);
        const std::string pen = ReadLettInfo(bench::Pen01Folder() / kLettInfoFileName);
        std::ofstream out(root / kLettInfoFileName, std::ios::binary);
        size_t written = 0;
        for (int i = 0; written + pen.size() < kPathTextBytes; ++i) {
            const std::string entry = "<path id=\"filler_" + std::to_string(i) + "\" d=\"M0 0 L9 9 z \"/>\n";
            out << entry;
            written += entry.size();
        }
        out << pen;
        return root;
    }();
    return folder;
}

WordList LongComposition() {
    WordList words;
    for (int i = 0; i < kLetters; ++i) {
        auto letter = std::make_unique<Letters>();
        letter->m_glyphKey = 1 + i % kPen01Keys;
        letter->m_x = float(i % 100) * 10;
        letter->m_y = float(i / 100) * 10;
        letter->m_scale = 0.04f;
        words.push_back(std::make_unique<Word>());
        words.back()->m_letters.push_back(std::move(letter));
    }
    return words;
}

// ratio: the first export of a catalogue (reading and indexing the path
// text, then 16,131 lookups) over reading the path text; again_ms: the next
// export of the same catalogue; svg_MB: the document's length.
void BM_SvgExportOfALongComposition(benchmark::State& state) {
    const auto folder = LongPathTextFolder();
    const WordList words = LongComposition();
    bench::SideBySide timing;
    double again = 0;
    size_t svgBytes = 0;
    for (auto _ : state) {
        GlyphCatalogue catalogue;
        catalogue.LoadOnCreate(folder);
        const auto exportAll = [&] {
            svgBytes = exporter::BuildSvgDocument(words, LetterChoice::Undeleted, kCanvas, catalogue)->size();
        };
        timing.Run(exportAll, [&] { benchmark::DoNotOptimize(ReadLettInfo(folder / kLettInfoFileName)); });
        again += bench::SideBySide::Time(exportAll);
    }
    timing.Report(state, "ratio");
    state.counters["again_ms"] = 1e3 * again / double(state.iterations());
    state.counters["svg_MB"] = double(svgBytes) / 1e6;
}
BENCHMARK(BM_SvgExportOfALongComposition)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
