// The PNG export of three short lines at the default export quality, its
// glyphs drawn on the workers, and the encoding of its image side by side
// with the fastest encoders Debian packages: libspng, libdeflate and zlib
// at several levels, each in turn with Qt's PNG writer (libpng and zlib) on
// the same premultiplied bitmap, in CPU time.

#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <spng.h>
#include <zlib.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/standin_pens.h"
#include "export/export_box.h"
#include "export/image_export.h"
#include "glyphs/glyph_catalogue.h"
#include "platform/gfx/drawer/drawer_jobs.h"
#include "platform/gfx/png/page_buffer.h"
#include "platform/gfx/png/png_encoder.h"
#include "platform/gfx/png/png_file.h"
#include "shaper/pens.h"

namespace {

using exporter::ImageTarget;
namespace png = platform::gfx::png;

constexpr int kDefaultQuality = 400;
constexpr char16_t kThreeLines[] = u"دل من جان تو\r\nکتاب خوب من است\r\nسلام بر تو ای یار";

struct ThreeLinesExport {
    WordList words;
    exporter::ImageRequest request;
};

const GlyphCatalogue& StandInCatalogue() {
    static const GlyphCatalogue catalogue = [] {
        GlyphCatalogue loaded;
        loaded.LoadOnCreate(bench::Pen01Folder());
        return loaded;
    }();
    return catalogue;
}

// Three short lines typed with pen "01", exported whole at the default quality.
const ThreeLinesExport& ThreeLines() {
    static const ThreeLinesExport three = [] {
        ThreeLinesExport made;
        shaper::ShapeText(shaper::Pen01(),
                          {kThreeLines, shaper::kStartPenX, shaper::kStartBaselineY, shaper::kStartGlyphScale,
                           shaper::WordGapAt(shaper::kStartGlyphScale)},
                          made.words);
        made.request = {exporter::LetterChoice::Undeleted, *exporter::WholeCompositionBox(made.words),
                        kDefaultQuality};
        return made;
    }();
    return three;
}

std::vector<uint8_t> ExportThreeLines(const platform::gfx::DrawingControl& control = {}) {
    const ThreeLinesExport& three = ThreeLines();
    return *exporter::ExportPng(three.words, three.request, ImageTarget::CompositionPng, StandInCatalogue(), control);
}

// The export's bitmap as drawn: premultiplied, as the surface leaves it
// (the file's pixels premultiply back to it exactly).
const QImage& ExportedBitmap() {
    static const QImage bitmap = [] {
        constexpr int kLargestExportMegabytes = 1024;
        QImageReader::setAllocationLimit(kLargestExportMegabytes);
        const std::vector<uint8_t> file = ExportThreeLines();
        return QImage::fromData(file.data(), int(file.size())).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }();
    return bitmap;
}

std::vector<uint8_t> Bytes(const QByteArray& bytes) { return {bytes.begin(), bytes.end()}; }

// The export's encoder before its own: QImage::save, which unpremultiplies
// a copy and writes it through libpng and zlib.
std::vector<uint8_t> QtPng(const QImage& bitmap) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bitmap.save(&buffer, "PNG");
    return Bytes(bytes);
}

std::span<const uint32_t> Row(const QImage& bitmap, int y) {
    return {reinterpret_cast<const uint32_t*>(bitmap.constScanLine(y)), size_t(bitmap.width())};
}

std::optional<png::PixelsPerMeter> ResolutionOf(const QImage& bitmap) {
    return png::PixelsPerMeter{uint32_t(bitmap.dotsPerMeterX()), uint32_t(bitmap.dotsPerMeterY())};
}

// libspng writes the chunks and filters each row (trying every filter),
// compressing through zlib at `level`.
std::vector<uint8_t> SpngPng(const QImage& bitmap, int level) {
    const size_t rowBytes = 4 * size_t(bitmap.width());
    const auto rgba = platform::gfx::PageBuffer::Allocate(rowBytes * size_t(bitmap.height()));
    for (int y = 0; y < bitmap.height(); ++y) png::Unpremultiply(Row(bitmap, y), {rgba->Data() + rowBytes * y, rowBytes});
    std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> ctx(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(ctx.get(), SPNG_IMG_COMPRESSION_LEVEL, level);
    spng_ihdr ihdr{};
    ihdr.width = uint32_t(bitmap.width());
    ihdr.height = uint32_t(bitmap.height());
    ihdr.bit_depth = 8;
    ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    spng_set_ihdr(ctx.get(), &ihdr);
    spng_phys phys{uint32_t(bitmap.dotsPerMeterX()), uint32_t(bitmap.dotsPerMeterY()), 1};
    spng_set_phys(ctx.get(), &phys);
    spng_encode_image(ctx.get(), rgba->Data(), rgba->Size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    size_t length = 0;
    int error = 0;
    std::unique_ptr<uint8_t, void (*)(void*)> file(static_cast<uint8_t*>(spng_get_png_buffer(ctx.get(), &length, &error)),
                                                   std::free);
    return {file.get(), file.get() + length};
}

png::Scanlines ScanlinesOf(const QImage& bitmap) {
    auto rows = png::Scanlines::Allocate(uint32_t(bitmap.width()), uint32_t(bitmap.height()));
    for (int y = 0; y < bitmap.height(); ++y) png::Unpremultiply(Row(bitmap, y), rows->Pixels(uint32_t(y)));
    return std::move(*rows);
}

// The program's own rows and chunks around a zlib stream that zlib makes at `level`.
std::vector<uint8_t> ZlibPng(const QImage& bitmap, int level) {
    const png::Scanlines rows = ScanlinesOf(bitmap);
    const std::span<const uint8_t> raw = rows.Bytes();
    uLongf length = compressBound(raw.size());
    const std::unique_ptr<uint8_t[]> stream(new uint8_t[length]);
    compress2(stream.get(), &length, raw.data(), raw.size(), level);
    return png::AssembleFile({rows.Width(), rows.Height(), ResolutionOf(bitmap)}, {stream.get(), length});
}

// The same with libdeflate at `level`.
std::vector<uint8_t> LibdeflatePng(const QImage& bitmap, int level) {
    const png::Scanlines rows = ScanlinesOf(bitmap);
    const std::span<const uint8_t> raw = rows.Bytes();
    std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
        libdeflate_alloc_compressor(level), libdeflate_free_compressor);
    const size_t bound = libdeflate_zlib_compress_bound(compressor.get(), raw.size());
    const std::unique_ptr<uint8_t[]> stream(new uint8_t[bound]);
    const size_t length = libdeflate_zlib_compress(compressor.get(), raw.data(), raw.size(), stream.get(), bound);
    return png::AssembleFile({rows.Width(), rows.Height(), ResolutionOf(bitmap)}, {stream.get(), length});
}

struct Encoder {
    std::string name;
    std::function<std::vector<uint8_t>(const QImage&)> encode;
};

const std::vector<Encoder>& Encoders() {
    static const std::vector<Encoder> encoders = [] {
        std::vector<Encoder> list{{"Qt (libpng, zlib)", QtPng}};
        for (int level : {1, 6})
            list.push_back({"libspng, zlib level " + std::to_string(level),
                            [level](const QImage& b) { return SpngPng(b, level); }});
        for (int level : {1, 6})
            list.push_back({"zlib level " + std::to_string(level), [level](const QImage& b) { return ZlibPng(b, level); }});
        for (int level : {1, 2, 4, 9})
            list.push_back({"libdeflate level " + std::to_string(level),
                            [level](const QImage& b) { return LibdeflatePng(b, level); }});
        list.push_back({"the program's: libdeflate level 6", [](const QImage& b) {
                            return *png::Encode(ScanlinesOf(b), ResolutionOf(b));
                        }});
        return list;
    }();
    return encoders;
}

double CpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + 1e-9 * double(now.tv_nsec);
}
double ThreadCpuSeconds() { return CpuSeconds(CLOCK_THREAD_CPUTIME_ID); }

// The task's CPU seconds, which the load of a shared machine disturbs less than its wall time.
template <typename Task>
double CpuSeconds(Task&& task) {
    const double start = ThreadCpuSeconds();
    task();
    return ThreadCpuSeconds() - start;
}

// Each encoder in turn with Qt's writer on the same bitmap: cpu_ms and
// qt_cpu_ms, their CPU times per file; ratio, the first over the second;
// kB and size_ratio, the encoder's file size, and over Qt's file's.
void BM_PngEncoder(benchmark::State& state) {
    const Encoder& encoder = Encoders().at(size_t(state.range(0)));
    const QImage& bitmap = ExportedBitmap();
    double seconds = 0, qtSeconds = 0;
    size_t bytes = 0, qtBytes = 0;
    for (auto _ : state) {
        qtSeconds += CpuSeconds([&] { qtBytes = QtPng(bitmap).size(); });
        seconds += CpuSeconds([&] { bytes = encoder.encode(bitmap).size(); });
    }
    const double n = double(state.iterations());
    state.counters["cpu_ms"] = 1e3 * seconds / n;
    state.counters["qt_cpu_ms"] = 1e3 * qtSeconds / n;
    state.counters["ratio"] = seconds / qtSeconds;
    state.counters["kB"] = double(bytes) / 1e3;
    state.counters["size_ratio"] = double(bytes) / double(qtBytes);
    state.SetLabel(encoder.name + ", " + std::to_string(bitmap.width()) + " x " + std::to_string(bitmap.height()));
}
BENCHMARK(BM_PngEncoder)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->Iterations(3);

// The CPU time of the processes this one started and has not yet waited
// for: the glyph drawers.
double DrawersCpuSeconds() {
    double seconds = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream children(task.path() / "children");
        for (std::string pid; children >> pid;) {
            std::ifstream stat("/proc/" + pid + "/stat");
            std::string line;
            std::getline(stat, line);
            std::istringstream fields(line.substr(line.rfind(')') + 2));
            std::vector<std::string> field{std::istream_iterator<std::string>(fields), {}};
            if (field.size() > 12) seconds += double(std::stoll(field[11]) + std::stoll(field[12])) / double(sysconf(_SC_CLK_TCK));
        }
    }
    return seconds;
}

// This process's CPU time with its drawers'.
double AllCpuSeconds() { return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) + DrawersCpuSeconds(); }

// The whole export, drawing and encoding, in CPU time (this process's and
// the glyph drawers') and in wall time; draw_ms and draw_cpu_ms, the same
// until its last glyph is laid (the export's last progress report). The
// argument says where the glyphs are drawn: 1 in drawer processes, as the
// program draws them, 0 in this process.
void BM_PngExportOfThreeLines(benchmark::State& state) {
    platform::gfx::SetJobDrawing(state.range(0) ? std::make_shared<platform::gfx::drawer::DrawerJobs>() : nullptr);
    ThreeLines();
    StandInCatalogue();
    ExportThreeLines();  // the drawers started
    size_t bytes = 0;
    double seconds = 0, cpuSeconds = 0, drawSeconds = 0, drawCpuSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double startCpu = AllCpuSeconds();
        const auto drawn = [&](size_t done, size_t all) {
            if (done < all) return;
            drawSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            drawCpuSeconds += AllCpuSeconds() - startCpu;
        };
        bytes = ExportThreeLines({.progress = drawn}).size();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpuSeconds += AllCpuSeconds() - startCpu;
    }
    const double n = double(state.iterations());
    state.counters["ms"] = 1e3 * seconds / n;
    state.counters["cpu_ms"] = 1e3 * cpuSeconds / n;
    state.counters["draw_ms"] = 1e3 * drawSeconds / n;
    state.counters["draw_cpu_ms"] = 1e3 * drawCpuSeconds / n;
    state.counters["kB"] = double(bytes) / 1e3;
    const QImage& bitmap = ExportedBitmap();
    state.SetLabel(std::to_string(bitmap.width()) + " x " + std::to_string(bitmap.height()));
}
BENCHMARK(BM_PngExportOfThreeLines)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
