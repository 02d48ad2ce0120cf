// Redrawing a page of stand-in glyphs through the drawing surface, beside its
// floors: the same outlines drawn as prebuilt QPainterPaths with one painter,
// and, for a long page, drawing only the glyphs that are visible.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <memory>
#include <vector>

#include "bench/side_by_side.h"
#include "bench/standin_pens.h"
#include "glyphs/glyph_catalogue.h"
#include "glyphs/glyph_name_table.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/qt/qt_path.h"

namespace {

using platform::gfx::Picture;
using platform::RectF;

constexpr int kPageWidth = 1400, kPageHeight = 900;
constexpr int kColumns = 50;
constexpr float kColumnWidth = 28, kRowHeight = 22;
constexpr float kGlyphWidth = 36, kGlyphHeight = 44;
constexpr int kPageGlyphs = 2000;
constexpr int kLongPageGlyphs = 15000;

struct PlacedGlyph {
    const platform::gfx::Image* image;
    RectF box;
};

const GlyphCatalogue& Pen01() {
    static const auto catalogue = [] {
        auto c = std::make_unique<GlyphCatalogue>();
        c->LoadPen01Glyphs(bench::Pen01Folder());
        return c;
    }();
    return *catalogue;
}

// Glyphs row by row, 50 to a row, cycling through the pen's keys; the first
// 2,000 fill the page and the rest lie below it.
std::vector<PlacedGlyph> Layout(int count) {
    std::vector<PlacedGlyph> glyphs;
    for (int i = 0; i < count; ++i) {
        const int key = kPen01FirstKey + (i * 7) % kPen01GlyphCount;
        glyphs.push_back({Pen01().GetGlyphImage(key),
                          {float(i % kColumns) * kColumnWidth, float(i / kColumns) * kRowHeight, kGlyphWidth,
                           kGlyphHeight}});
    }
    return glyphs;
}

void DrawThroughSurface(platform::gfx::Bitmap& bitmap, const std::vector<PlacedGlyph>& glyphs, size_t count) {
    auto surface = bitmap.CreateSurface();
    for (size_t i = 0; i < count; ++i) glyphs[i].image->Draw(*surface, glyphs[i].box);
}

// The floor: each glyph's shapes (fills, in the stand-in pens) as
// QPainterPaths built before drawing.
struct PrebuiltGlyph {
    std::vector<QPainterPath> paths;
    QTransform toPage;
};

std::vector<PrebuiltGlyph> Prebuild(const std::vector<PlacedGlyph>& glyphs) {
    std::vector<PrebuiltGlyph> built;
    for (const auto& glyph : glyphs) {
        const Picture& picture = *glyph.image->GetPicture();
        const auto t = picture.FrameTo(glyph.box);
        PrebuiltGlyph each{{}, QTransform(t.m11, t.m12, t.m21, t.m22, t.dx, t.dy)};
        for (const auto& shape : picture.shapes)
            each.paths.push_back(platform::gfx::ToQPath(shape.path, shape.fill->rule));
        built.push_back(std::move(each));
    }
    return built;
}

void DrawPrebuilt(QImage& image, const std::vector<PrebuiltGlyph>& glyphs) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& glyph : glyphs) {
        painter.setTransform(glyph.toPage);
        for (const auto& path : glyph.paths) painter.fillPath(path, Qt::black);
    }
}

// ratio: a page of 2,000 glyphs drawn through the surface over the same
// outlines drawn prebuilt with one painter.
void BM_RedrawPage(benchmark::State& state) {
    const auto glyphs = Layout(kPageGlyphs);
    const auto prebuilt = Prebuild(glyphs);
    auto bitmap = platform::gfx::Bitmap::Create(kPageWidth, kPageHeight);
    QImage floorImage(kPageWidth, kPageHeight, QImage::Format_ARGB32_Premultiplied);
    bench::SideBySide timing;
    for (auto _ : state)
        timing.Run([&] { DrawThroughSurface(*bitmap, glyphs, glyphs.size()); },
                   [&] { DrawPrebuilt(floorImage, prebuilt); });
    timing.Report(state, "ratio");
}
BENCHMARK(BM_RedrawPage)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// ratio: 15,000 glyphs, all but the first 2,000 below the page, over drawing
// only the first 2,000.
void BM_RedrawLongPage(benchmark::State& state) {
    const auto glyphs = Layout(kLongPageGlyphs);
    auto bitmap = platform::gfx::Bitmap::Create(kPageWidth, kPageHeight);
    bench::SideBySide timing;
    for (auto _ : state)
        timing.Run([&] { DrawThroughSurface(*bitmap, glyphs, glyphs.size()); },
                   [&] { DrawThroughSurface(*bitmap, glyphs, kPageGlyphs); });
    timing.Report(state, "ratio");
}
BENCHMARK(BM_RedrawLongPage)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
