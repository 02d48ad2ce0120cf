// Pictures drawn on the metafile writer's surface come back, read and
// played, where and how they were drawn.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/gfx/emf/reader.h"
#include "platform/gfx/emf/writer_surface.h"
#include "tests/platform/drawn_pictures.h"
#include "tests/platform/emf_figures.h"
#include "tests/platform/emf_samples.h"
#include "tests/platform/pixel_checks.h"
#include "tests/support/hostile_glyphs.h"

using namespace platform::gfx;

namespace {


}  // namespace

// Probes are given for a side of 100 and multiplied by the scale, so at 300 the same spots are
// checked. Black and red squares must be found where drawn, and transparent pixels (0) elsewhere.
TEST(WriterSurface, PicturesComeBackWhereTheyWereDrawnAtAnySize) {
    const Image squares = Image::FromBytes(samples::Squares(), "squares");
    const struct {
        int side;
        int scale;  // of the probes' positions
    } cases[] = {{100, 1}, {300, 3}};
    struct Probe {
        int x, y;
        uint32_t argb;
    };
    for (const auto& c : cases) {
        const auto bytes = RedrawnOnAMetafile(squares, c.side);
        // The redrawn bytes must parse before they are rendered and probed.
        ASSERT_TRUE(emf::Read(bytes).ok()) << c.side;
        const auto drawn = Render(Image::FromBytes(bytes, "redrawn"), c.side, c.side);
        for (const Probe& p : {Probe{25, 25, kOpaqueBlack}, Probe{12, 38, kOpaqueBlack}, Probe{75, 75, kOpaqueRed},
                               Probe{62, 88, kOpaqueRed}, Probe{50, 50, 0u}, Probe{80, 20, 0u}, Probe{20, 80, 0u}})
            EXPECT_EQ(drawn->PixelArgb(p.x * c.scale, p.y * c.scale), p.argb) << c.side << ": " << p.x << "," << p.y;
    }
}

TEST(WriterSurface, LeavesNoObjectOfItsOwnUndeleted) {
    emf::Writer writer;
    {
        // The surface is scoped so that its destructor runs before writer.Finish().
        emf::WriterSurface surface(writer);
        surface.SelectPen({PenStyle::Dot, 1, Color{1, 2, 3}});
        surface.SelectSolidBrush(Color{4, 5, 6});
        surface.Rectangle({0, 0, 10, 10});
        Image::FromBytes(samples::Squares(), "squares").Draw(surface, {0, 0, 50, 50});
    }
    const auto read = emf::Read(writer.Finish());
    ASSERT_TRUE(read.ok());
    int created = 0, deleted = 0;
    for (const auto& record : read->records) {
        // Pen and brush creations are counted together against DeleteObject records.
        created += std::holds_alternative<emf::CreatePen>(record) || std::holds_alternative<emf::CreateBrushIndirect>(record);
        deleted += std::holds_alternative<emf::DeleteObject>(record);
    }
    // More than two creations means that objects beyond the selected pen and brush were written.
    EXPECT_GT(created, 2);
    EXPECT_EQ(created, deleted);
}

TEST(WriterSurface, AGlyphKeepsEveryFigureAndCurveAtTheTopExportFactor) {
    // The EMF export draws a 100-pixel glyph 150 times as large at the top
    // export quality (30 steps of 5); a vector image costs nothing to keep
    // whole, however many rows its edges cross there.
    constexpr int kTopExportFactor = 150;
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } glyphs[] = {
        {"a Bezier letter outline", hostile_glyphs::BezierLetter().bytes},
        {"512 thin triangles", hostile_glyphs::Hostile()[1].bytes},
    };
    // Sums the number of one verb over every shape's path.
    auto count = [](const Picture& picture, Path::Verb verb) {
        size_t n = 0;
        for (const Shape& shape : picture.shapes)
            n += size_t(std::count(shape.path.Verbs().begin(), shape.path.Verbs().end(), verb));
        return n;
    };
    for (const auto& g : glyphs) {
        const Image glyph = Image::FromBytes(g.bytes, g.name);
        ASSERT_TRUE(glyph.HasContent()) << g.name;
        // The glyph is redrawn with a side of 100 * 150 = 15000 pixels.
        const Image redrawn = Image::FromBytes(RedrawnOnAMetafile(glyph, 100 * kTopExportFactor), "redrawn");
        ASSERT_TRUE(redrawn.HasContent()) << g.name << ": " << redrawn.Error();
        // Equal counts of Move, Line and Cubic verbs mean that no figure was dropped and no curve
        // was turned into lines.
        for (Path::Verb verb : {Path::Verb::Move, Path::Verb::Line, Path::Verb::Cubic})
            EXPECT_EQ(count(*redrawn.GetPicture(), verb), count(*glyph.GetPicture(), verb)) << g.name << ", verb " << int(verb);
    }
}

TEST(WriterSurface, ClipsComeBackAsClipRecordsBetweenASaveAndARestore) {
    constexpr int kSide = 300;
    const Image clipped = Image::FromBytes(figures::ClippedSample(), "clipped");
    ASSERT_TRUE(clipped.HasContent()) << clipped.Error();
    const auto bytes = RedrawnOnAMetafile(clipped, kSide);
    const auto read = emf::Read(bytes);
    ASSERT_TRUE(read.ok()) << read.error().message;
    int clipPaths = 0, saves = 0, restores = 0, metas = 0;
    for (const auto& record : read->records) {
        clipPaths += std::holds_alternative<emf::SelectClipPath>(record);
        saves += std::holds_alternative<emf::SaveDC>(record);
        restores += std::holds_alternative<emf::RestoreDC>(record);
        metas += std::holds_alternative<emf::SetMetaRgn>(record);
    }
    EXPECT_EQ(clipPaths, 2 + 2 + 2);  // ellipse and exclusion, region and xor, meta region and box
    EXPECT_EQ(metas, 1);
    // Three save and restore pairs surround the clipped drawing.
    EXPECT_EQ(saves, 3);
    EXPECT_EQ(restores, 3);
    const auto ours = Render(clipped, kSide, kSide), back = Render(Image::FromBytes(bytes, "redrawn"), kSide, kSide);
    int differ = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) differ += (ours->PixelArgb(x, y) >> 24 >= 0x80) != (back->PixelArgb(x, y) >> 24 >= 0x80);
    // At a side of 300 this allows fewer than 1200 differing pixels, about four per row.
    EXPECT_LT(differ, kSide * 4) << "pixels inked on one side only";
    // More than a fifth of the 90000 pixels must be opaque, so an empty result cannot pass.
    EXPECT_GT(CountOpaque(*back), kSide * kSide / 5);
}

TEST(WriterSurface, MitredStrokesComeBackWithTheirMiterLimitsUnderChangingClips) {
    // Each stroke under a clip of its own, so that the surface restores its
    // context between them.
    const std::vector<double> limits = {1, 1, 3, 3, 2};
    const Image picture = Image::FromBytes(figures::FigureBytes([&](emf::Writer& w) {
        // The geometric, mitred, flat-capped pen of width 6 is selected once, before any SaveDC,
        // so it stays selected after each RestoreDC.
        w.SelectObject(w.ExtCreatePen(emf::pen::kGeometric | emf::pen::kJoinMiter | emf::pen::kEndCapFlat, 6, {}));
        for (int32_t i = 0; i < int32_t(limits.size()); ++i) {
            w.SaveDC();
            // Band i covers y 20i to 20i + 20; the polyline runs from 20i + 18 up to 20i + 2 and
            // back, inside its band.
            w.Add(emf::IntersectClipRect{{0, 20 * i, 100, 20 * i + 20}});
            // The limits are whole numbers, so the conversion to uint32_t loses nothing.
            w.Add(emf::SetMiterLimit{uint32_t(limits[size_t(i)])});
            w.Polyline({{10, 20 * i + 18}, {50, 20 * i + 2}, {90, 20 * i + 18}});
            // RestoreDC(-1) undoes this band's clip and miter limit before the next band sets its
            // own.
            w.RestoreDC(-1);
        }
    }), "miter limits");
    ASSERT_TRUE(picture.HasContent()) << picture.Error();
    const Image back = Image::FromBytes(RedrawnOnAMetafile(picture, 100), "redrawn");
    ASSERT_TRUE(back.HasContent()) << back.Error();
    auto limitsOf = [](const Image& image) {
        std::vector<double> found;
        for (const Shape& shape : image.GetPicture()->shapes)
            if (shape.stroke) found.push_back(shape.stroke->miterLimit);
        return found;
    };
    // Limits are collected in shape order, so the strokes must keep both their order and their
    // limits, repeated values included.
    EXPECT_EQ(limitsOf(picture), limits);
    EXPECT_EQ(limitsOf(back), limits);
}
