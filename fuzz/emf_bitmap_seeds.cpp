// Writes seed metafiles of bitmap records for the metafile fuzz targets into
// a folder: a bitmap of every depth, and bitmaps whose headers lie about
// their size, their rows or their colour table.
//   emf_bitmap_seeds /tmp/emf-corpus

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "tests/support/bitmap_fixtures.h"

using namespace bitmap_fixtures;

namespace {

constexpr size_t kHeaderInRecord = 80;  // of a StretchDIBits record

void Write(const std::string& folder, const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream(folder + "/" + name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                               std::streamsize(bytes.size()));
}

// The bitmap with header field `at` set to `value`.
template <typename T>
std::vector<uint8_t> Lying(const emf::Dib& dib, size_t at, T value) {
    return PatchedBitmapRecord(dib, [&](std::vector<uint8_t>& r) { std::memcpy(&r[kHeaderInRecord + at], &value, sizeof value); });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: emf_bitmap_seeds FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const Rgb image = Checkerboard(kRed, kBlue);
    for (const Storage s : {Storage{1}, Storage{4}, Storage{8}, Storage{16, true}, Storage{24, false, true}, Storage{32, true}}) {
        Write(folder, "bitmap_" + std::to_string(s.depth) + ".emf",
              Metafile({Stretched(MakeDib(image, s), 10, 10, 80, 80, emf::rop::kSrcCopy)}));
    }
    const emf::Dib dib = MakeDib(image, {8});
    Write(folder, "bitmap_height_2_31.emf", Lying(dib, 8, int32_t(INT32_MIN)));
    Write(folder, "bitmap_width_2_31.emf", Lying(dib, 4, int32_t(INT32_MAX)));
    Write(folder, "bitmap_width_zero.emf", Lying(dib, 4, int32_t(0)));
    Write(folder, "bitmap_colours_257.emf", Lying(dib, 32, uint32_t(257)));
    Write(folder, "bitmap_image_size_2_31.emf", Lying(dib, 20, uint32_t(1) << 31));
    return 0;
}
