/*
 * Runs the built kelvtool's emf-info and emf-render commands on metafiles and checks their exit
 * codes and output. The metafiles come from the test data folder or are written on the spot by the
 * framework's writer. emf-info must print the header fields and a count per record type, mark
 * records that draw nothing and say when a glyph would be refused. emf-render must stretch a
 * picture into a transparent PNG of the given size, or exit with one line and no PNG. The helpers
 * in the unnamed namespace build records on a fixed frame for the table-driven cases.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>

#include <cstring>

#include "platform/gfx/emf/writer.h"
#include "platform/gfx/image.h"
#include "tests/support/kelvtool.h"
#include "tests/support/temp_dir.h"

using ::testing::HasSubstr;

// The expected text is the whole output: header fields first, then one line per record type with
// its count, in exactly the order shown.
TEST(KelvtoolEmfInfo, PrintsHeaderAndRecordCounts) {
    // KELV_TEST_DATA_DIR is joined to the path by string-literal concatenation.
    auto result = Kelvtool("emf-info " + Quoted(KELV_TEST_DATA_DIR "/emf/good/squares.emf"));
    ASSERT_EQ(result.exitCode, 0) << result.out;
    EXPECT_EQ(result.out,
              "bounds 10 10 89 89\n"
              "frame 0 0 2646 2648\n"
              "device 1920 1080\n"
              "millimeters 508 286\n"
              "bytes 512\n"
              "records 20\n"
              "handles 3\n"
              "description \"Kelvasha3\"\n"
              "EMR_HEADER 1\n"
              "EMR_POLYGON 1\n"
              "EMR_POLYBEZIERTO 1\n"
              "EMR_POLYLINETO 1\n"
              "EMR_EOF 1\n"
              "EMR_SETMAPMODE 1\n"
              "EMR_MOVETOEX 1\n"
              "EMR_SELECTOBJECT 4\n"
              "EMR_CREATEBRUSHINDIRECT 2\n"
              "EMR_DELETEOBJECT 2\n"
              "EMR_LINETO 1\n"
              "EMR_BEGINPATH 1\n"
              "EMR_ENDPATH 1\n"
              "EMR_CLOSEFIGURE 1\n"
              "EMR_FILLPATH 1\n");
}

// Two damaged files and one that does not exist must each give exit code 1.
TEST(KelvtoolEmfInfo, DamagedFileGivesOneLineAndExitOne) {
    for (const char* file : {"/emf/bad/huge_point_count.emf", "/emf/bad/truncated_before_end.emf", "/emf/missing.emf"}) {
        auto result = Kelvtool("emf-info " + Quoted(std::string(KELV_TEST_DATA_DIR) + file));
        EXPECT_EQ(result.exitCode, 1) << file;
        // Counting newlines means any header lines printed before the error would fail the test.
        EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1) << result.out;
    }
}

TEST(KelvtoolEmfRender, DrawsTheMetafileStretchedIntoATransparentPng) {
    TempDir dir;
    const auto out = (dir / "out.png").string();
    auto result = Kelvtool("emf-render " + Quoted(KELV_TEST_DATA_DIR "/emf/good/squares.emf") + " " + Quoted(out) +
                           " 200 100");
    ASSERT_EQ(result.exitCode, 0) << result.out;
    QImage png;
    ASSERT_TRUE(png.load(QString::fromStdString(out)));
    EXPECT_EQ(png.size(), QSize(200, 100));
    // At 200 x 100 the squares land on the pixel ranges given; each probe sits inside one of them.
    EXPECT_EQ(png.pixel(50, 25), 0xFF000000u);   // black square: 20..80 x 10..40
    EXPECT_EQ(png.pixel(150, 75), 0xFFFF0000u);  // red square: 120..180 x 60..90
    // The centre, between the squares, and the corner stay fully transparent, so no background is
    // painted.
    EXPECT_EQ(qAlpha(png.pixel(100, 50)), 0);
    EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0);
    // A zero width must give exit code 2, apart from the 1 given for files that cannot be drawn.
    EXPECT_EQ(Kelvtool("emf-render " + Quoted(KELV_TEST_DATA_DIR "/emf/good/squares.emf") + " " + Quoted(out) +
                       " 0 100")
                  .exitCode,
              2);
}

// Files that hold more records or points than a glyph may, as the program's
// own exports do, are sound: emf-info reads them; emf-render, which draws
// what the program would draw as a glyph, refuses them before playing them
// and says which limit they pass, without calling them damaged.
TEST(KelvtoolEmf, FilesPastAGlyphsLimitsAreReadByInfoAndRefusedByRender) {
    namespace emf = platform::gfx::emf;
    const auto manyRecords = [] {
        emf::WriterSetup setup;
        setup.frame = emf::RectL{0, 0, 100, 100};
        emf::Writer w(setup);
        // The loop runs kMaxPictureRecords + 1 times: with a limit of 4096 that writes 4097 SaveDC
        // records, the count the case expects.
        for (size_t i = 0; i <= platform::gfx::kMaxPictureRecords; ++i) w.SaveDC();
        return w.Finish();
    };
    const auto manyPoints = [] {
        emf::WriterSetup setup;
        setup.frame = emf::RectL{0, 0, 100, 100};
        emf::Writer w(setup);
        // One Polygon16 of kMaxPicturePoints + 1 points, all at the origin, is 16385 points
        // against a limit of 16384.
        w.Add(emf::Polygon16{{0, 0, 100, 100}, std::vector<emf::PointL>(platform::gfx::kMaxPicturePoints + 1)});
        return w.Finish();
    };
    const struct {
        std::vector<uint8_t> bytes;
        std::string counted;  // a line of emf-info
        std::string limit;    // what emf-render names
    } cases[] = {
        {manyRecords(), "EMR_SAVEDC 4097\n", "more than the 4096 records"},
        {manyPoints(), "EMR_POLYGON16 1\n", "more than the 16384 points"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const auto in = (dir / "big.emf").string(), out = (dir / "out.png").string();
        WriteBytes(in, c.bytes);
        const auto info = Kelvtool("emf-info " + Quoted(in));
        // Over a glyph's limits the file is still sound, so emf-info exits 0.
        EXPECT_EQ(info.exitCode, 0) << info.out;
        EXPECT_THAT(info.out, HasSubstr(c.counted));
        // The refusal line must name the same limit that emf-render reports.
        EXPECT_THAT(info.out, HasSubstr("\nrefused as a glyph picture: " + c.limit));
        const auto render = Kelvtool("emf-render " + Quoted(in) + " " + Quoted(out) + " 16 16");
        EXPECT_EQ(render.exitCode, 1) << c.limit;
        EXPECT_THAT(render.out, HasSubstr("more than a glyph picture may hold: " + c.limit));
        // The refusal must not be worded as damage.
        EXPECT_THAT(render.out, ::testing::Not(HasSubstr("damaged")));
        EXPECT_EQ(std::count(render.out.begin(), render.out.end(), '\n'), 1) << render.out;
        // The refusal comes before any PNG is written.
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

TEST(KelvtoolEmfInfo, MarksTheRecordsTheProgramDoesNotDraw) {
    // Text, EMF+ records in a comment and a record of no known type beside
    // an arc the program draws.
    namespace emf = platform::gfx::emf;
    // 84 is the standard EMF record type of ExtTextOutW; 200 is no EMF type, so emf-info prints it
    // by number.
    constexpr uint32_t kExtTextOutW = 84, kNoSuchType = 200;
    emf::WriterSetup setup;
    setup.frame = emf::RectL{0, 0, 100, 100};
    emf::Writer w(setup);
    // The arc is the one record here the program draws, so it is the only type listed without "not
    // drawn".
    w.Add(emf::Arc{{0, 0, 10, 10}, {10, 0}, {0, 10}});
    w.Add(emf::Unknown{kExtTextOutW});
    // A comment carrying the EMF+ identifier gets its own line, apart from the plain comment of
    // identifier 0.
    w.Add(emf::Comment{emf::kEmfPlusIdentifier});
    w.Add(emf::Comment{0});
    w.Add(emf::Unknown{kNoSuchType});
    TempDir dir;
    const auto in = (dir / "mixed.emf").string();
    WriteBytes(in, w.Finish());
    auto result = Kelvtool("emf-info " + Quoted(in));
    ASSERT_EQ(result.exitCode, 0) << result.out;
    // The expected lines follow EMR_EOF in one run, so their order is checked as well as their
    // presence.
    EXPECT_THAT(result.out, HasSubstr("\nEMR_EOF 1\nEMR_ARC 1\n"
                                      "EMR_COMMENT 1 not drawn\n"
                                      "EMR_COMMENT (EMF+) 1 not drawn\n"
                                      "EMR_EXTTEXTOUTW 1 not drawn\n"
                                      "EMR_200 1 not drawn\n"));
}

namespace {

namespace emf = platform::gfx::emf;

// The records on a frame of 100 x 100 pixels of the writer's reference device.
std::vector<uint8_t> FrameOf(const std::vector<emf::Record>& records) {
    emf::WriterSetup setup;
    // This is the frame that squares.emf reports in the first test.
    setup.frame = emf::RectL{0, 0, 2646, 2648};
    emf::Writer w(setup);
    for (const emf::Record& r : records) w.Add(r);
    return w.Finish();
}

// A 3 x 2 bitmap of 8 bits, run-length encoded when `rle`, of one colour.
emf::Dib EightBitDib(bool rle) {
    const uint32_t header[] = {40, 3, 2, 1 | 8 << 16, rle ? 1u : 0u, 0, 0, 0, 1, 0, 0x0000FF /* the colour */};
    emf::Dib dib;
    dib.info.resize(sizeof header);
    std::memcpy(dib.info.data(), header, sizeof header);
    dib.bits = rle ? std::vector<uint8_t>{3, 0, 0, 1} : std::vector<uint8_t>(8, 0);
    return dib;
}

emf::StretchDIBits StretchedOver(emf::Dib dib, int32_t x) {
    // Each call copies the same 3 x 2 source at y 10 and changes only the destination's x. The
    // first table row uses x 10 and 50, so the two bitmaps land apart.
    return {{}, {x, 10}, {0, 0}, {3, 2}, emf::rop::kSrcCopy, {30, 20}, std::move(dib)};
}

// A BitBlt of no bitmap onto 10, 10, 30, 20.
emf::BitBlt BlitWithout(uint32_t rop) {
    emf::BitBlt blt;
    // No bitmap is set. With a copy, emf-info reports the record as having no bitmap; with
    // blackness, which needs no source, the third case expects it drawn.
    blt.dest = {10, 10}, blt.destSize = {30, 20}, blt.rop = rop;
    return blt;
}

emf::PolyDraw PolyDrawOf(std::vector<uint8_t> kinds) {
    // The four points outline a square from 10,60 to 40,90, and `kinds` must hold one kind per
    // point.
    return {{}, {{10, 60}, {40, 60}, {40, 90}, {10, 90}}, std::move(kinds)};
}

}  // namespace

// Records of a type the player plays may still draw nothing: emf-info says
// which and why, and a file the program would not draw as a glyph says so,
// as emf-render does.
TEST(KelvtoolEmfInfo, SaysWhichRecordsDrawNothingAndWhetherAGlyphWouldBeRefused) {
    using emf::polydraw::kBezierTo, emf::polydraw::kLineTo, emf::polydraw::kMoveTo;
    // A move, a line, then only two Bezier points: Bezier points come in threes, so the sequence
    // is invalid.
    const emf::PolyDraw shortBezier = PolyDrawOf({kMoveTo, kLineTo, kBezierTo, kBezierTo});
    emf::ExtSelectClipRgn manyRects{emf::kRgnCopy, true, {}};
    // x runs i % 100 and y runs i / 3, making 300 one-unit rectangles; i = 150 gives 50,50 to
    // 51,51. A clip this large must still draw the rectangle.
    for (int32_t i = 0; i < 300; ++i) manyRects.rects.push_back({i % 100, i / 3, i % 100 + 1, i / 3 + 1});
    const struct {
        const char* name;
        std::vector<emf::Record> records;
        std::string lines;     // of emf-info, in this order
        // Every row of this table leaves it empty, so each case takes the path that renders and
        // inspects the PNG.
        std::string refusal;   // of emf-info and emf-render; empty: drawn
        bool drawsSomething;
    } cases[] = {
        {"drawn and not",
         {StretchedOver(EightBitDib(false), 10), StretchedOver(EightBitDib(true), 50), shortBezier,
          PolyDrawOf({kMoveTo, kLineTo, kLineTo, kLineTo})},
         "EMR_POLYDRAW 1\n"
         "EMR_POLYDRAW 1 not drawn: its point kinds are not a valid sequence\n"
         "EMR_STRETCHDIBITS 1\n"
         "EMR_STRETCHDIBITS 1 not drawn: RLE-compressed bitmaps are not drawn\n",
         "", true},
        {"nothing drawn",
         {StretchedOver(EightBitDib(true), 50), shortBezier, BlitWithout(emf::rop::kSrcCopy)},
         "EMR_POLYDRAW 1 not drawn: its point kinds are not a valid sequence\n"
         "EMR_BITBLT 1 not drawn: the record has no bitmap\n"
         "EMR_STRETCHDIBITS 1 not drawn: RLE-compressed bitmaps are not drawn\n",
         "", false},
        {"a raster operation not performed and one without a bitmap",
         {BlitWithout(0x00BB0226 /* merge-paint */), BlitWithout(emf::rop::kBlackness)},
         "EMR_BITBLT 1\nEMR_BITBLT 1 not drawn: raster operations other than copies and masks are not drawn\n", "",
         true},
        {"clipped by a region of many rectangles", {manyRects, emf::Rectangle{{0, 0, 100, 100}}}, "EMR_RECTANGLE 1\n",
         "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto in = (dir / "in.emf").string(), out = (dir / "out.png").string();
        WriteBytes(in, FrameOf(c.records));
        const auto info = Kelvtool("emf-info " + Quoted(in));
        ASSERT_EQ(info.exitCode, 0) << info.out;
        // The expected lines are one string, so they must appear together and in this order.
        EXPECT_THAT(info.out, HasSubstr(c.lines));
        const auto render = Kelvtool("emf-render " + Quoted(in) + " " + Quoted(out) + " 100 100");
        // A refused file is not rendered, so no PNG is inspected; both tools must name the same
        // reason.
        if (!c.refusal.empty()) {
            EXPECT_THAT(info.out, HasSubstr("\nrefused as a glyph picture: " + c.refusal + "\n"));
            EXPECT_EQ(render.exitCode, 1);
            EXPECT_THAT(render.out, HasSubstr(c.refusal));
            continue;
        }
        EXPECT_THAT(info.out, ::testing::Not(HasSubstr("refused")));
        ASSERT_EQ(render.exitCode, 0) << render.out;
        QImage png;
        ASSERT_TRUE(png.load(QString::fromStdString(out)));
        bool inked = false;
        // Any pixel with non-zero alpha counts as ink, which tells a case that draws from one that
        // draws nothing.
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x) inked = inked || qAlpha(png.pixel(x, y)) != 0;
        // In "nothing drawn", every record is skipped, so render still exits 0 but its PNG must be
        // fully transparent.
        EXPECT_EQ(inked, c.drawsSomething);
    }
}
