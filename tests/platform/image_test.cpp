/*
 * Loads pictures from files or bytes and checks what the resulting Image reports (content, error
 * text, source) and what it draws when stretched into a rectangle on a Bitmap surface or on a
 * QImageSurface with its own mapping. Pixel probes come from the Render, CountOpaque and Ink
 * helpers. Round trips through the reader and record codec, and files from a separate writer
 * program, must draw the same or in the expected places. Bitmap tests cover refused sizes, PNG
 * saving and a source-copy surface. The limits on points, records and clip depth, and the flag for
 * files whose records draw nothing playable, are checked case by case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/emf/reader.h"
#include "platform/gfx/emf/record_codec.h"
#include "platform/gfx/emf/writer.h"
#include "platform/gfx/image.h"
#include "platform/gfx/qt/qimage_surface.h"
#include "tests/platform/emf_samples.h"
#include "tests/platform/pixel_checks.h"
#include "tests/support/hostile_clips.h"
#include "tests/support/temp_dir.h"

using namespace platform;
using namespace platform::gfx;

TEST(Image, MissingOrDamagedFilesGiveAnImageWithoutContentThatDrawsNothing) {
    TempDir dir;
    auto damaged = samples::Squares();
    // Flips all eight bits of one byte of the squares sample, so its bytes no longer load.
    damaged[40] ^= 0xFF;
    WriteBytes(dir / "damaged.emf", damaged);
    // An empty file joins the missing and damaged ones as a third way to fail.
    WriteBytes(dir / "empty.emf", {});
    for (const char* name : {"missing.emf", "damaged.emf", "empty.emf"}) {
        const Image image(dir / name);
        EXPECT_FALSE(image.HasContent()) << name;
        EXPECT_FALSE(image.Error().empty()) << name;
        EXPECT_EQ(image.GetPicture(), nullptr);
        // A fresh bitmap starts with no opaque pixel, so any drawing by a contentless image would
        // show up in the count.
        auto bitmap = Bitmap::Create(20, 20);
        image.Draw(*bitmap->CreateSurface(), {0, 0, 20, 20});
        EXPECT_EQ(CountOpaque(*bitmap), 0) << name;
    }
}

// Each limit is tried exactly at its value and one past it, with the other count kept small.
TEST(Image, APictureHoldingMorePointsOrRecordsThanAGlyphMayIsRefused) {
    const struct {
        size_t points, records;  // records after the header, the end record included
        bool loads;
    } cases[] = {
        {kMaxPicturePoints, 2, true},
        {kMaxPicturePoints + 1, 2, false},
        {3, kMaxPictureRecords, true},
        {3, kMaxPictureRecords + 1, false},
    };
    for (const auto& c : cases) {
        emf::WriterSetup setup;
        setup.frame = emf::RectL{0, 0, 1000, 1000};
        emf::Writer w(setup);
        std::vector<emf::PointL> zigzag(c.points);
        // Points cycle x through 0..99 and y through 0, 10, ..., 60, so they stay within the
        // polygon's bounds; point 13 is (13, 60).
        for (size_t i = 0; i < zigzag.size(); ++i) zigzag[i] = {int32_t(i % 100), int32_t(i % 7 * 10)};
        w.Add(emf::Polygon16{{0, 0, 100, 60}, zigzag});
        // The polygon is the first record and Finish adds the end record, so the loop adds records
        // - 2 moves; for records 2 it adds none.
        for (size_t i = 2; i < c.records; ++i) w.Add(emf::MoveToEx{{0, 0}});
        const Image image = Image::FromBytes(w.Finish(), "glyph");
        EXPECT_EQ(image.HasContent(), c.loads) << c.points << " points, " << c.records << " records";
        if (!c.loads) {
            // A refused picture's error must carry this phrase, not just be non-empty.
            EXPECT_THAT(image.Error(), ::testing::HasSubstr("it is read with"));
        }
    }
}

TEST(Image, DrawsTheFrameStretchedIntoTheRectangle) {
    TempDir dir;
    WriteBytes(dir / "squares.emf", samples::Squares());
    const Image image(dir / "squares.emf");
    ASSERT_TRUE(image.HasContent()) << image.Error();
    EXPECT_EQ(image.Source(), (dir / "squares.emf").string());

    // The destination sits well inside a 200-square bitmap, so transparent pixels just outside it
    // can be probed.
    auto bitmap = Bitmap::Create(200, 200);
    image.Draw(*bitmap->CreateSurface(), {100, 50, 50, 100});  // half as wide, as high
    EXPECT_EQ(bitmap->PixelArgb(112, 75), kOpaqueBlack);       // the black square's middle
    EXPECT_EQ(bitmap->PixelArgb(137, 125), kOpaqueRed);        // the red square's middle
    EXPECT_EQ(bitmap->PixelArgb(125, 100), 0u);                // between them
    EXPECT_EQ(bitmap->PixelArgb(99, 75), 0u);                  // outside the rectangle
    EXPECT_EQ(bitmap->PixelArgb(103, 75), 0u);                 // left of the square (x 105..120)
    EXPECT_EQ(bitmap->PixelArgb(106, 75), kOpaqueBlack);
}

TEST(Image, DrawsThroughTheSurfaceMapping) {
    QImage canvas(100, 100, QImage::Format_RGB32);
    canvas.fill(0xFFFFFFFF);
    QImageSurface s(canvas);
    // With window extent 100 and viewport extent 200 the scale is 2, and origin -20 shifts it, so
    // logical x 10 maps to device 2 * 10 - 20 = 0 and width 25 to 50.
    s.SetMapMode(MapMode::Anisotropic);
    s.SetWindowExt({100, 100});
    s.SetViewportExt({200, 200});
    s.SetViewportOrg({-20, 0});
    const Image image = Image::FromBytes(samples::Squares(), "squares");
    s.DrawImage(image, {10, 0, 25, 25});  // device 0..50 x 0..50
    EXPECT_EQ(canvas.pixel(12, 12), 0xFF000000u);
    EXPECT_EQ(canvas.pixel(37, 37), 0xFFFF0000u);
    // Beyond device 50 the canvas keeps its white fill.
    EXPECT_EQ(canvas.pixel(60, 60), 0xFFFFFFFFu);
}

TEST(Image, WriterFilesReadBackRenderTheSamePixels) {
    const auto bytes = samples::EveryRecord();
    const auto read = emf::Read(bytes);
    ASSERT_TRUE(read.ok());
    std::vector<uint8_t> again;
    // Re-encodes the header and then every record into fresh bytes, so the second image is drawn
    // from the codec's own output.
    emf::EncodeRecord(read->header, again);
    for (const auto& r : read->records) emf::EncodeRecord(r, again);
    auto first = Render(Image::FromBytes(bytes, "a"), 64, 64);
    auto second = Render(Image::FromBytes(again, "b"), 64, 64);
    // Requiring real ink keeps two blank renders from passing the PNG comparison.
    EXPECT_GT(CountOpaque(*first), 100);
    EXPECT_EQ(first->EncodePng(), second->EncodePng());
}

TEST(Image, RendersFilesOfAnIndependentWriterWhereItPutTheShapes) {
    TempDir dir;
    // Runs the external writer named by LIBEMF_FIXTURE_WRITER with the directory as its argument;
    // it must exit with 0 before its files are read.
    ASSERT_EQ(std::system((std::string(LIBEMF_FIXTURE_WRITER) + " " + dir.path().string()).c_str()), 0);
    auto shapes = Render(Image(dir / "shapes.emf"), 100, 100);
    EXPECT_EQ(shapes->PixelArgb(25, 20), kOpaqueBlack);  // rectangle 10..40 x 10..30
    EXPECT_EQ(shapes->PixelArgb(9, 20), 0u);
    EXPECT_EQ(shapes->PixelArgb(70, 25), kOpaqueRed);    // ellipse 50..90 x 10..40
    EXPECT_EQ(shapes->PixelArgb(52, 12), 0u);            // its bounding box's corner
    EXPECT_EQ(shapes->PixelArgb(75, 70), 0xFF0000FFu);   // triangle (60,60) (90,60) (75,90)
    EXPECT_EQ(shapes->PixelArgb(62, 85), 0u);
    auto path = Render(Image(dir / "scaled_path.emf"), 100, 100);
    EXPECT_EQ(path->PixelArgb(25, 75), 0xFF008000u);     // logical 100..400 x 600..900 at a tenth
    EXPECT_EQ(path->PixelArgb(45, 75), 0u);
    EXPECT_EQ(path->PixelArgb(25, 50), 0u);
}

TEST(Bitmap, StartsTransparentAndSavesAsPng) {
    // A width or height of zero or less gives no bitmap.
    EXPECT_EQ(Bitmap::Create(0, 5), nullptr);
    EXPECT_EQ(Bitmap::Create(5, -1), nullptr);
    auto bitmap = Render(Image::FromBytes(samples::Squares(), "squares"), 40, 30);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->Width(), 40);
    EXPECT_EQ(bitmap->PixelArgb(0, 0), 0u);
    TempDir dir;
    // SavePng gives nullopt on success and a value when it fails, as the save into a missing
    // folder below shows.
    ASSERT_EQ(bitmap->SavePng(dir / "out.png"), std::nullopt);
    const auto bytes = ReadBytes(dir / "out.png");
    ASSERT_GT(bytes.size(), 8u);
    // The first eight bytes must be the standard PNG signature.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8),
              (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    QImage loaded;
    ASSERT_TRUE(loaded.load(QString::fromStdString((dir / "out.png").string())));
    EXPECT_EQ(loaded.size(), QSize(40, 30));
    EXPECT_EQ(qAlpha(loaded.pixel(0, 0)), 0);
    EXPECT_EQ(loaded.pixel(10, 7), 0xFF000000u);
    EXPECT_NE(bitmap->SavePng(dir / "no-such-folder" / "out.png"), std::nullopt);
}

TEST(Bitmap, SourceCopyReplacesWhatIsBelow) {
    const Image image = Image::FromBytes(samples::Squares(), "squares");
    auto over = Bitmap::Create(100, 100);
    auto copy = Bitmap::Create(100, 100);
    image.Draw(*over->CreateSurface(), {0, 0, 100, 100});
    // Without antialiasing and with source copy, pixels inside a square match the default surface,
    // while pixels between the squares stay transparent.
    image.Draw(*copy->CreateSurface({.antialias = false, .sourceCopy = true}), {0, 0, 100, 100});
    EXPECT_EQ(over->PixelArgb(25, 25), copy->PixelArgb(25, 25));
    EXPECT_EQ(copy->PixelArgb(50, 50), 0u);
}

TEST(Image, ClipsOfEveryDepthAndCountLoadAndDraw) {
    // Drawn at four pixels a frame unit, their ink: a grid of 100 x 100
    // cells two pixels square where the bars cross; the region's one unit
    // square within the frame (its xor leaves a column each side); the
    // whole frame, the outermost saved clip's.
    const std::vector<hostile_clips::Glyph> glyphs = hostile_clips::WithinLimits();
    // 100 x 100 crossings of 2 x 2 pixels make 40,000; one frame unit at four pixels is 4 x 4 =
    // 16; the whole frame is 400 x 400. Each may miss by a fiftieth.
    const double inked[] = {100 * 100 * 2 * 2, 4 * 4, 400 * 400};
    ASSERT_EQ(glyphs.size(), std::size(inked));
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Image image = Image::FromBytes(glyphs[i].bytes, glyphs[i].name);
        ASSERT_TRUE(image.HasContent()) << glyphs[i].name << ": " << image.Error();
        EXPECT_NEAR(Ink(*Render(image, 400, 400)), inked[i], inked[i] / 50) << glyphs[i].name;
    }
    // Once refused as clipping more than a picture might.
    for (const auto& glyph : {hostile_clips::RegionOfRects(110), hostile_clips::DeepSavedClips(18)}) {
        const Image image = Image::FromBytes(glyph.bytes, glyph.name);
        EXPECT_TRUE(image.HasContent()) << glyph.name << ": " << image.Error();
    }
}

TEST(Image, TellsAFileThatDrawsNothingItPlays) {
    const struct {
        const char* name;
        std::vector<emf::Record> records;
        bool drawsNothingPlayable;
    } cases[] = {
        {"text alone", {emf::Unknown{84}}, true},
        {"EMF+ records alone", {emf::Comment{emf::kEmfPlusIdentifier}}, true},
        {"text beside a polygon", {emf::Unknown{84}, emf::Polygon{{}, {{0, 0}, {9, 0}, {9, 9}}}}, false},
        {"nothing at all", {}, false},
    };
    for (const auto& c : cases) {
        emf::WriterSetup setup;
        setup.frame = emf::RectL{0, 0, 100, 100};
        emf::Writer w(setup);
        for (const auto& r : c.records) w.Add(r);
        const Image image = Image::FromBytes(w.Finish(), c.name);
        EXPECT_TRUE(image.HasContent()) << c.name;
        // Text alone and EMF+ comments alone are flagged as drawing nothing playable. A polygon
        // beside the text, or an empty record list, leaves the flag clear.
        EXPECT_EQ(image.DrawsNothingPlayable(), c.drawsNothingPlayable) << c.name;
    }
}
