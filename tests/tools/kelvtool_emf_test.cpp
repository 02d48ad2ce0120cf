#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>

#include "platform/gfx/emf/writer.h"
#include "platform/gfx/image.h"
#include "tests/support/kelvtool.h"
#include "tests/support/temp_dir.h"

using ::testing::HasSubstr;

TEST(KelvtoolEmfInfo, PrintsHeaderAndRecordCounts) {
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

TEST(KelvtoolEmfInfo, DamagedFileGivesOneLineAndExitOne) {
    for (const char* file : {"/emf/bad/huge_point_count.emf", "/emf/bad/truncated_before_end.emf", "/emf/missing.emf"}) {
        auto result = Kelvtool("emf-info " + Quoted(std::string(KELV_TEST_DATA_DIR) + file));
        EXPECT_EQ(result.exitCode, 1) << file;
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
    EXPECT_EQ(png.pixel(50, 25), 0xFF000000u);   // black square: 20..80 x 10..40
    EXPECT_EQ(png.pixel(150, 75), 0xFFFF0000u);  // red square: 120..180 x 60..90
    EXPECT_EQ(qAlpha(png.pixel(100, 50)), 0);
    EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0);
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
        for (size_t i = 0; i <= platform::gfx::kMaxPictureRecords; ++i) w.SaveDC();
        return w.Finish();
    };
    const auto manyPoints = [] {
        emf::WriterSetup setup;
        setup.frame = emf::RectL{0, 0, 100, 100};
        emf::Writer w(setup);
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
        EXPECT_EQ(info.exitCode, 0) << info.out;
        EXPECT_THAT(info.out, HasSubstr(c.counted));
        const auto render = Kelvtool("emf-render " + Quoted(in) + " " + Quoted(out) + " 16 16");
        EXPECT_EQ(render.exitCode, 1) << c.limit;
        EXPECT_THAT(render.out, HasSubstr("more than a glyph picture may hold: " + c.limit));
        EXPECT_THAT(render.out, ::testing::Not(HasSubstr("damaged")));
        EXPECT_EQ(std::count(render.out.begin(), render.out.end(), '\n'), 1) << render.out;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

TEST(KelvtoolEmfInfo, MarksTheRecordsTheProgramDoesNotDraw) {
    // Text, EMF+ records in a comment and a record of no known type beside
    // an arc the program draws.
    namespace emf = platform::gfx::emf;
    constexpr uint32_t kExtTextOutW = 84, kNoSuchType = 200;
    emf::WriterSetup setup;
    setup.frame = emf::RectL{0, 0, 100, 100};
    emf::Writer w(setup);
    w.Add(emf::Arc{{0, 0, 10, 10}, {10, 0}, {0, 10}});
    w.Add(emf::Unknown{kExtTextOutW});
    w.Add(emf::Comment{emf::kEmfPlusIdentifier});
    w.Add(emf::Comment{0});
    w.Add(emf::Unknown{kNoSuchType});
    TempDir dir;
    const auto in = (dir / "mixed.emf").string();
    WriteBytes(in, w.Finish());
    auto result = Kelvtool("emf-info " + Quoted(in));
    ASSERT_EQ(result.exitCode, 0) << result.out;
    EXPECT_THAT(result.out, HasSubstr("\nEMR_EOF 1\nEMR_ARC 1\n"
                                      "EMR_COMMENT 1 not drawn\n"
                                      "EMR_COMMENT (EMF+) 1 not drawn\n"
                                      "EMR_EXTTEXTOUTW 1 not drawn\n"
                                      "EMR_200 1 not drawn\n"));
}
