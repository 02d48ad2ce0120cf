// Writes seeds for the metafile fuzz targets beside tests/data/emf/ into a
// folder: the records beyond paths and polygons, clips at the file limits,
// clip paths reaching far past the frame or crossing themselves, clip
// files whose cost once escaped its bound, files
// that clip and frame regions much, regions whose frames cross many bands,
// a bitmap of every depth, and bitmaps whose headers lie about their size,
// their rows or their colour table. Usage: emf_seed_writer FOLDER
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/platform/emf_figures.h"
#include "tests/support/bitmap_fixtures.h"
#include "tests/support/framed_regions.h"
#include "tests/support/hostile_clips.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace bitmap_fixtures;

constexpr size_t kHeaderInRecord = 80;  // of a StretchDIBits record

// The bitmap with header field `at` set to `value`.
template <typename T>
std::vector<uint8_t> Lying(const emf::Dib& dib, size_t at, T value) {
    return PatchedBitmapRecord(dib, [&](std::vector<uint8_t>& r) { std::memcpy(&r[kHeaderInRecord + at], &value, sizeof value); });
}

void WriteFigureSeeds(const std::filesystem::path& folder) {
    WriteBytes(folder / "clipped_sample.emf", figures::ClippedSample());
    int n = 0;
    auto write = [&](const std::string& kind, const std::vector<uint8_t>& bytes) {
        WriteBytes(folder / (kind + "_" + std::to_string(n++) + ".emf"), bytes);
    };
    for (const auto& glyph : hostile_clips::WithinLimits()) write("clips", glyph.bytes);
    for (const auto& glyph : hostile_clips::Costly()) write("costly_clips", glyph.bytes);
    for (const auto& glyph : hostile_clips::Escaped()) write("escaped_clips", glyph.bytes);
    for (const auto& glyph : hostile_clips::SetAgain()) write("set_again_clips", glyph.bytes);
    for (const auto& file : hostile_clips::Plausible()) write("plausible_clips", file.glyph.bytes);
    for (const auto& glyph : hostile_clips::PlausibleConverterOutput()) write("converter_clips", glyph.bytes);
    for (const auto& figure : figures::FigureCases()) write("figure", figures::FigureBytes(figure.records));
    for (const auto& region : {framed_regions::StaggeredStrips(4090), framed_regions::OverlappingRects(2000),
                               framed_regions::CrossedBars(2000)})
        write("framed_region", framed_regions::FramedGlyph(region, 1));
    write("framed_region", framed_regions::FramedGlyph(framed_regions::StaggeredStrips(510), 8));
    write("framed_region", framed_regions::FramedGlyph(framed_regions::CrossedBars(20), 1));
    write("framed_region", framed_regions::FramedGlyph(framed_regions::CrossedBars(90), 45));
}

void WriteBitmapSeeds(const std::filesystem::path& folder) {
    const Rgb image = Checkerboard(kRed, kBlue);
    for (const Storage s : {Storage{1}, Storage{4}, Storage{8}, Storage{16, true}, Storage{24, false, true}, Storage{32, true}}) {
        WriteBytes(folder / ("bitmap_" + std::to_string(s.depth) + ".emf"),
                   Metafile({Stretched(MakeDib(image, s), 10, 10, 80, 80, emf::rop::kSrcCopy)}));
    }
    const emf::Dib dib = MakeDib(image, {8});
    WriteBytes(folder / "bitmap_height_2_31.emf", Lying(dib, 8, int32_t(INT32_MIN)));
    WriteBytes(folder / "bitmap_width_2_31.emf", Lying(dib, 4, int32_t(INT32_MAX)));
    WriteBytes(folder / "bitmap_width_zero.emf", Lying(dib, 4, int32_t(0)));
    WriteBytes(folder / "bitmap_colours_257.emf", Lying(dib, 32, uint32_t(257)));
    WriteBytes(folder / "bitmap_image_size_2_31.emf", Lying(dib, 20, uint32_t(1) << 31));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: emf_seed_writer FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    WriteFigureSeeds(folder);
    WriteBitmapSeeds(folder);
    return 0;
}
