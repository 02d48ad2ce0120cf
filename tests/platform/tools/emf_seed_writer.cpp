// Writes metafiles of the records beyond paths and polygons, and of clips
// at the file limits, into a folder: seeds for the metafile fuzz targets
// beside tests/data/emf/. Usage: emf_seed_writer FOLDER
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/platform/emf_figures.h"
#include "tests/support/hostile_clips.h"
#include "tests/support/temp_dir.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: emf_seed_writer FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    WriteBytes(folder / "clipped_sample.emf", figures::ClippedSample());
    int n = 0;
    for (const auto& glyph : hostile_clips::WithinLimits())
        WriteBytes(folder / ("clips_" + std::to_string(n++) + ".emf"), glyph.bytes);
    for (const auto& figure : figures::FigureCases())
        WriteBytes(folder / ("figure_" + std::to_string(n++) + ".emf"), figures::FigureBytes(figure.records));
    return 0;
}
