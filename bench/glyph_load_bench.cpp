// Loading the glyphs of both stand-in pens and the path text, each beside
// its floor: reading the same files once. Memory is counted by the heap of
// this executable (heap_peak.cpp counts every operator new).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "bench/side_by_side.h"
#include "bench/standin_pens.h"
#include "glyphs/glyph_catalogue.h"
#include "glyphs/lett_info.h"
#include "tests/support/heap_peak.h"

namespace {

// The floor: every file opened and its bytes read onto the end of one buffer.
std::string ReadAll(const std::vector<std::filesystem::path>& files) {
    std::string buffer;
    for (const auto& file : files) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        if (fd < 0 || ::fstat(fd, &info) != 0) std::abort();
        const size_t start = buffer.size();
        buffer.resize(start + size_t(info.st_size));
        if (::read(fd, buffer.data() + start, size_t(info.st_size)) != info.st_size) std::abort();
        ::close(fd);
    }
    return buffer;
}

std::unique_ptr<GlyphCatalogue> LoadBothPens() {
    auto catalogue = std::make_unique<GlyphCatalogue>();
    catalogue->m_bPen10Available = 1;
    catalogue->LoadPen01Glyphs(bench::Pen01Folder());
    catalogue->LoadPen10Glyphs(bench::Pen10Folder());
    benchmark::DoNotOptimize(catalogue->GlyphImageCount());  // waits for the loads in flight
    return catalogue;
}

// ratio: loading both pens' 3,084 glyph files over reading them; parsed_ratio:
// the heap the loaded glyphs hold over the files' bytes.
void BM_LoadGlyphs(benchmark::State& state) {
    const auto files = bench::GlyphFiles();
    const size_t fileBytes = ReadAll(files).size();
    bench::SideBySide timing;
    size_t held = 0;
    for (auto _ : state) {
        std::unique_ptr<GlyphCatalogue> catalogue;
        const size_t before = heap_peak::Held();
        timing.Run([&] { catalogue = LoadBothPens(); }, [&] { benchmark::DoNotOptimize(ReadAll(files)); });
        held = heap_peak::Held() - before;
    }
    timing.Report(state, "ratio");
    state.counters["parsed_ratio"] = double(held) / double(fileBytes);
    state.counters["file_MB"] = double(fileBytes) / 1e6;
}
BENCHMARK(BM_LoadGlyphs)->Unit(benchmark::kMillisecond)->Iterations(5);

// ratio: reading the path text over reading its file once; temp_ratio: the
// most heap held while reading it, beyond the text kept, over the file's bytes.
void BM_ReadPathText(benchmark::State& state) {
    const auto file = bench::Pen01Folder() / kLettInfoFileName;
    const size_t fileBytes = ReadAll({file}).size();
    bench::SideBySide timing;
    for (auto _ : state)
        timing.Run([&] { benchmark::DoNotOptimize(ReadLettInfo(file)); },
                   [&] { benchmark::DoNotOptimize(ReadAll({file})); });
    timing.Report(state, "ratio");
    const size_t before = heap_peak::Held();
    heap_peak::ResetPeak();
    const std::string text = ReadLettInfo(file);
    const size_t extra = heap_peak::Peak() - before - text.capacity();
    state.counters["temp_ratio"] = double(extra) / double(fileBytes);
    state.counters["file_MB"] = double(fileBytes) / 1e6;
}
BENCHMARK(BM_ReadPathText)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
