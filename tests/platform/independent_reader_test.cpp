// What the writer makes is read by an independent converter (Debian's
// emf2svg) and the result drawn by an independent renderer (rsvg-convert);
// the shapes land where the program's own player puts them.

#include <gtest/gtest.h>

#include <QImage>

#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "platform/gfx/emf/writer_surface.h"
#include "platform/gfx/image.h"
#include "tests/platform/emf_figures.h"
#include "tests/platform/emf_samples.h"
#include "tests/platform/pixel_checks.h"
#include "tests/support/bitmap_fixtures.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

using namespace platform::gfx;

namespace {

// Converts the metafile to SVG and renders that at its own size. The SVG's
// origin is the metafile's bounds' top-left corner.
QImage RenderIndependently(const TempDir& dir, const std::vector<uint8_t>& emf, std::string& svg) {
    WriteBytes(dir / "in.emf", emf);
    const auto convert = RunCommand("emf2svg-conv -i " + Quoted((dir / "in.emf").string()) + " -o " +
                                    Quoted((dir / "out.svg").string()) + " 2>&1");
    EXPECT_EQ(convert.exitCode, 0) << convert.out;
    const auto svgBytes = ReadBytes(dir / "out.svg");
    svg.assign(svgBytes.begin(), svgBytes.end());
    const auto render = RunCommand("rsvg-convert -o " + Quoted((dir / "out.png").string()) + " " +
                                   Quoted((dir / "out.svg").string()) + " 2>&1");
    EXPECT_EQ(render.exitCode, 0) << render.out;
    QImage image;
    image.load(QString::fromStdString((dir / "out.png").string()));
    return image;
}

// The converter's verbose listing of the records it read, cut to the steps
// of clipping and the fills under them: "save copy diff fill restore".
std::string ClipStepsListed(const std::string& listing) {
    const std::map<std::string, std::string> kSteps = {{"U_EMR_SAVEDC", "save"}, {"U_EMR_RESTOREDC", "restore"},
                                                       {"U_EMR_SETMETARGN", "meta"}, {"U_EMR_FILLPATH", "fill"}};
    const char* const kModes[] = {"", "and", "or", "xor", "diff", "copy"};
    std::istringstream lines(listing);
    std::string line, record, steps;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string first, value;
        words >> first >> value;
        if (first.starts_with("U_EMR_")) {
            record = first;
            if (const auto step = kSteps.find(record); step != kSteps.end()) steps += step->second + " ";
        } else if (record == "U_EMR_SELECTCLIPPATH" && first == "iMode:") {
            const unsigned long mode = std::stoul(value, nullptr, 16);
            steps += std::string(mode < std::size(kModes) ? kModes[mode] : "?") + " ";
        }
    }
    if (!steps.empty()) steps.pop_back();
    return steps;
}

}  // namespace

TEST(IndependentReader, RendersWriterFilesWithTheShapesWhereOursAre) {
    TempDir dir;
    const auto bytes = samples::Squares();
    std::string svg;
    const QImage theirs = RenderIndependently(dir, bytes, svg);
    ASSERT_FALSE(theirs.isNull()) << svg;
    EXPECT_NE(svg.find("<path"), std::string::npos) << svg;
    auto ours = Render(Image::FromBytes(bytes, "squares"), 100, 100);
    const int bounds = 10;  // the drawing's top-left corner, where the SVG starts
    struct Probe {
        int x, y;
        uint32_t argb;
    };
    for (const Probe& p : {Probe{25, 25, kOpaqueBlack}, Probe{12, 38, kOpaqueBlack}, Probe{75, 75, kOpaqueRed},
                           Probe{62, 88, kOpaqueRed}, Probe{50, 50, 0u}, Probe{80, 20, 0u}, Probe{20, 80, 0u}}) {
        EXPECT_EQ(ours->PixelArgb(p.x, p.y), p.argb) << p.x << "," << p.y;
        const QRgb t = theirs.pixel(p.x - bounds, p.y - bounds);
        EXPECT_EQ(qAlpha(t) == 0 ? 0u : uint32_t(t), p.argb) << "independent " << p.x << "," << p.y;
    }
}

TEST(IndependentReader, AcceptsEveryRecordKindTheWriterMakes) {
    TempDir dir;
    std::string svg;
    const QImage theirs = RenderIndependently(dir, samples::EveryRecord(), svg);
    EXPECT_FALSE(theirs.isNull()) << svg;
    EXPECT_NE(svg.find("fill=\"#040506\""), std::string::npos) << svg;  // the path's brush
    EXPECT_NE(svg.find("stroke=\"#010203\""), std::string::npos) << svg;  // and pen
}

TEST(IndependentReader, ReadsTheExportsBitmapsWhereOursAre) {
    using namespace bitmap_fixtures;
    TempDir dir;
    const Image glyph = Image::FromBytes(
        Metafile({Stretched(MakeDib(Checkerboard(kRed, kBlue), {8}), 10, 10, 80, 80, emf::rop::kSrcCopy)}), "glyph");
    std::string svg;
    const QImage theirs = RenderIndependently(dir, Exported(glyph, 100), svg);
    ASSERT_FALSE(theirs.isNull()) << svg;
    EXPECT_NE(svg.find("<image"), std::string::npos) << svg;
    const auto ours = Render(glyph, 100, 100);
    const int bounds = 10;  // the bitmap's top-left corner, where the SVG starts
    for (const auto& [x, y] : {std::pair{15, 15}, {25, 15}, {85, 85}, {75, 85}, {45, 55}}) {
        const uint32_t want = (x / 10 + y / 10) % 2 ? 0xFF0000FFu : kOpaqueRed;
        EXPECT_EQ(ours->PixelArgb(x, y), want) << x << "," << y;
        // Their renderer smooths the stretched pixels: each cell's middle
        // keeps the cell's colour, nearly.
        const QRgb t = theirs.pixel(x - bounds, y - bounds);
        const bool red = want == kOpaqueRed;
        EXPECT_TRUE(qAlpha(t) == 255 && (red ? qRed(t) : qBlue(t)) > 200 && (red ? qBlue(t) : qRed(t)) < 60)
            << "independent " << x << "," << y << ": " << std::hex << t;
    }
}

TEST(IndependentReader, OpensTheClipRecordsTheWriterMakes) {
    const Image clipped = Image::FromBytes(figures::ClippedSample(), "clipped");
    emf::WriterSetup setup;
    setup.frame = emf::RectL{0, 0, 2646, 2648};
    emf::Writer writer(setup);
    {
        emf::WriterSurface surface(writer);
        surface.SetMapMode(MapMode::Text);
        clipped.Draw(surface, {0, 0, 100, 100});
    }
    TempDir dir;
    std::string svg;
    const QImage theirs = RenderIndependently(dir, writer.Finish(), svg);
    ASSERT_FALSE(theirs.isNull()) << svg;
    EXPECT_NE(svg.find("clip"), std::string::npos) << svg;
    EXPECT_NE(svg.find("fill=\"#0000FF\""), std::string::npos) << svg;
    // The converter keeps clip paths in the SVG without applying them, so
    // its image cannot show how they combine; its listing of the records
    // read shows each clip step's mode: the ellipse less the square in it,
    // a region's xor, and the meta region under the next clip.
    const auto listing = RunCommand("emf2svg-conv -v -i " + Quoted((dir / "in.emf").string()) + " -o " +
                                    Quoted((dir / "listed.svg").string()) + " 2>&1");
    ASSERT_EQ(listing.exitCode, 0) << listing.out;
    EXPECT_EQ(ClipStepsListed(listing.out), "save copy diff fill restore save copy xor fill restore "
                                             "save copy meta copy fill restore");
}
