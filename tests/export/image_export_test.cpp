// The EMF and PNG exports, checked by independent readers: pngcheck for the
// PNG file, a record walk written here from the file format and Debian's
// emf2svg with rsvg-convert for the metafile.

#include <gtest/gtest.h>

#include <QImage>
#include <cstring>

#include "export/image_export.h"
#include "platform/gfx/emf/player.h"
#include "platform/gfx/emf/reader.h"
#include "tests/export/export_fixture.h"
#include "tests/support/hostile_clips.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

using exporter::ExportBox;
using exporter::ImageRequest;
using exporter::ImageTarget;
using exporter::LetterChoice;

namespace {

// Why an export failed; empty when it did not.
std::string ErrorOf(const exporter::ExportedFile& file) { return file.ok() ? std::string() : file.error().message; }

constexpr int kGlyph = 7;
constexpr int kBoxSizeQuality = 1101;  // factor 1: the image is as large as the box
constexpr int kDefaultQuality = 400;

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    uint32_t v = 0;
    if (at + 4 <= b.size()) std::memcpy(&v, b.data() + at, 4);
    return v;
}
int32_t I32(const std::vector<uint8_t>& b, size_t at) { return static_cast<int32_t>(U32(b, at)); }

struct EmfWalk {
    std::vector<uint32_t> types;
    std::vector<size_t> offsets;
    std::string fault;
};

// Walks the records as the format lays them out and checks the header's counts.
EmfWalk WalkEmf(const std::vector<uint8_t>& b) {
    EmfWalk walk;
    size_t at = 0;
    while (at < b.size()) {
        const uint32_t size = U32(b, at + 4);
        if (size < 8 || size % 4 != 0 || at + size > b.size()) {
            walk.fault = "bad record size at " + std::to_string(at);
            return walk;
        }
        walk.types.push_back(U32(b, at));
        walk.offsets.push_back(at);
        at += size;
    }
    if (walk.types.empty() || walk.types.front() != 1) walk.fault = "no header first";
    else if (U32(b, 40) != 0x464D4520) walk.fault = "no signature";
    else if (U32(b, 48) != b.size()) walk.fault = "header byte count " + std::to_string(U32(b, 48));
    else if (U32(b, 52) != walk.types.size()) walk.fault = "header record count " + std::to_string(U32(b, 52));
    else if (walk.types.back() != 14 || U32(b, walk.offsets.back() + 4) != 20) walk.fault = "no end record last";
    return walk;
}

std::u16string Description(const std::vector<uint8_t>& b) {
    const uint32_t count = U32(b, 60), offset = U32(b, 64);
    std::u16string text(count, u'\0');
    if (offset + 2 * size_t{count} <= b.size()) std::memcpy(text.data(), b.data() + offset, 2 * size_t{count});
    return text;
}

// Renders the metafile through emf2svg and rsvg-convert; the image starts at the bounds' top-left corner.
QImage RenderIndependently(const TempDir& dir, const std::vector<uint8_t>& emf) {
    WriteBytes(dir / "in.emf", emf);
    const auto convert = RunCommand("emf2svg-conv -i " + Quoted((dir / "in.emf").string()) + " -o " +
                                    Quoted((dir / "out.svg").string()) + " 2>&1");
    EXPECT_EQ(convert.exitCode, 0) << convert.out;
    const auto render = RunCommand("rsvg-convert -o " + Quoted((dir / "out.png").string()) + " " +
                                   Quoted((dir / "out.svg").string()) + " 2>&1");
    EXPECT_EQ(render.exitCode, 0) << render.out;
    return QImage(QString::fromStdString((dir / "out.png").string()));
}

bool Inked(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) > 128; }

class ImageExport : public ::testing::Test {
protected:
    ImageExport() { glyphs.AddFilledGlyph(kGlyph); }

    // Two selected letters 100 apart and an unselected one between them.
    WordList ThreeLetters() const {
        return MakeWords({{.x = 10, .y = 20, .selected = true},
                          {.x = 110, .y = 20, .selected = false},
                          {.x = 210, .y = 20, .selected = true}});
    }

    TestGlyphs glyphs;
    TempDir dir;
};

}  // namespace

TEST_F(ImageExport, PngIsAValidTransparentImageInkedWhereTheLettersAre) {
    const WordList words = ThreeLetters();
    const ImageRequest request{LetterChoice::Selected, {10, 20, 310, 70}, kBoxSizeQuality};
    const auto file = exporter::ExportPng(words, request, ImageTarget::SelectionPng, glyphs);
    ASSERT_TRUE(file.ok()) << ErrorOf(file);
    WriteBytes(dir / "out.png", *file);
    const auto check = RunCommand("pngcheck -v " + Quoted((dir / "out.png").string()) + " 2>&1");
    EXPECT_EQ(check.exitCode, 0) << check.out;
    EXPECT_NE(check.out.find("300 x 50 image, 32-bit RGB+alpha"), std::string::npos) << check.out;

    const QImage image = QImage::fromData(file->data(), int(file->size()));
    ASSERT_EQ(image.size(), QSize(300, 50));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 255);  // the first letter's corner
    EXPECT_EQ(image.pixel(50, 25), 0xFF000000u);
    EXPECT_EQ(image.pixel(250, 25), 0xFF000000u);
    EXPECT_EQ(qAlpha(image.pixel(150, 25)), 0);  // the unselected letter is not drawn
    const auto menu = exporter::ExportPng(words, {LetterChoice::Undeleted, request.box, kBoxSizeQuality},
                                          ImageTarget::CompositionPng, glyphs);
    EXPECT_EQ(QImage::fromData(menu->data(), int(menu->size())).pixel(150, 25), 0xFF000000u);
}

TEST_F(ImageExport, PngSizeFollowsTheQualityAndUncoveredCornersStayTransparent) {
    const WordList words = MakeWords({{.x = 100, .y = 50, .width = 50, .height = 20}});
    const ImageRequest request{LetterChoice::Undeleted, {0, 0, 200, 100}, kDefaultQuality};
    const auto file = exporter::ExportPng(words, request, ImageTarget::CompositionPng, glyphs);
    ASSERT_TRUE(file.ok()) << ErrorOf(file);
    const QImage image = QImage::fromData(file->data(), int(file->size()));
    ASSERT_EQ(image.size(), QSize(6000, 3000));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(5999, 2999)), 0);
    EXPECT_EQ(image.pixel(3750, 1800), 0xFF000000u);  // inside (100..150, 50..70) times 30
}

TEST_F(ImageExport, BoxesWithoutAreaAreRefusedWithAMessage) {
    const WordList words = ThreeLetters();
    for (const ExportBox& box : {ExportBox{10, 20, 10, 70}, ExportBox{10, 20, 310, 20}}) {
        const ImageRequest request{LetterChoice::Undeleted, box, kDefaultQuality};
        const auto png = exporter::ExportPng(words, request, ImageTarget::CompositionPng, glyphs);
        const auto emf = exporter::ExportEmf(words, request, glyphs);
        EXPECT_FALSE(png.ok());
        EXPECT_FALSE(emf.ok());
    }
}

TEST_F(ImageExport, LettersTooFarApartForAReadableImageAreRefusedWithAMessage) {
    // Two letters 100 by 50, the second `apart` right of and below the first:
    // ten reductions by 1.6 bring a box of up to about 4.4 million units into
    // a metafile 40000 wide at the box's own size (quality above 1100).
    const struct {
        float first, apart;
        int quality;
        bool png, refused;
    } cases[] = {
        {0, 5e5f, kDefaultQuality, true, true},
        {-1e30f, 2e30f, kDefaultQuality, true, true},
        {0, 5e5f, kDefaultQuality, false, true},
        {0, 4.39e6f, kBoxSizeQuality, false, false},
        {0, 4.41e6f, kBoxSizeQuality, false, true},
    };
    for (const auto& c : cases) {
        const WordList words =
            MakeWords({{.x = c.first, .y = c.first}, {.x = c.first + c.apart, .y = c.first + c.apart}});
        const auto box = exporter::WholeCompositionBox(words);
        ASSERT_TRUE(box) << c.apart;
        const ImageRequest request{LetterChoice::Undeleted, *box, c.quality};
        const auto file = c.png ? exporter::ExportPng(words, request, ImageTarget::CompositionPng, glyphs)
                                : exporter::ExportEmf(words, request, glyphs);
        EXPECT_EQ(file.ok(), !c.refused) << c.apart << ": " << ErrorOf(file);
        if (c.refused) {
            EXPECT_NE(ErrorOf(file).find("too far apart"), std::string::npos) << ErrorOf(file);
        }
    }
}

TEST_F(ImageExport, EmfRecordsAreWellFormedAndDrawWhereTheLettersAre) {
    const WordList words = ThreeLetters();
    const ImageRequest request{LetterChoice::Selected, {10, 20, 310, 70}, kBoxSizeQuality};
    const auto file = exporter::ExportEmf(words, request, glyphs);
    ASSERT_TRUE(file.ok()) << ErrorOf(file);
    const EmfWalk walk = WalkEmf(*file);
    ASSERT_EQ(walk.fault, "");
    EXPECT_EQ(Description(*file), std::u16string(u"Kelvasha3\0\0", 11));
    // Map mode text and background transparent, first after the header.
    ASSERT_GE(walk.types.size(), 3u);
    EXPECT_EQ((std::vector<uint32_t>{walk.types[1], walk.types[2]}), (std::vector<uint32_t>{17, 18}));
    EXPECT_EQ(U32(*file, walk.offsets[1] + 8), 1u);
    EXPECT_EQ(U32(*file, walk.offsets[2] + 8), 1u);
    // The bounds: the inclusive pixels of both drawn letters.
    EXPECT_EQ(I32(*file, 8), 0);
    EXPECT_EQ(I32(*file, 12), 0);
    EXPECT_EQ(I32(*file, 16), 299);
    EXPECT_EQ(I32(*file, 20), 49);
    // Only 32-bit point records: the coordinates of large exports pass 16 bits.
    for (uint32_t type : walk.types) EXPECT_TRUE(type < 85 || type > 91) << type;

    const QImage theirs = RenderIndependently(dir, *file);
    ASSERT_FALSE(theirs.isNull());
    EXPECT_TRUE(Inked(theirs, 50, 25));
    EXPECT_FALSE(Inked(theirs, 150, 25));
    EXPECT_TRUE(Inked(theirs, 250, 25));
}

// A box whose size is not a whole number of pixels: the bitmap's sides are
// cut to whole pixels, and the drawing is fitted to them, so a glyph at the
// box's far edges is not cut.
TEST_F(ImageExport, GlyphsAtTheBoxsFarEdgesStayInsideThePng) {
    const WordList words = MakeWords({{.x = 9.5f, .y = 4.5f, .width = 1, .height = 1}});
    const ImageRequest request{LetterChoice::Undeleted, {0, 0, 10.5f, 5.5f}, kBoxSizeQuality};
    const auto file = exporter::ExportPng(words, request, ImageTarget::CompositionPng, glyphs);
    ASSERT_TRUE(file.ok()) << ErrorOf(file);
    const QImage image = QImage::fromData(file->data(), int(file->size()));
    ASSERT_EQ(image.size(), QSize(10, 5));
    EXPECT_GT(qAlpha(image.pixel(9, 4)), 200);  // the glyph covers nearly all of the corner pixel
}

// A clip path draws nothing: a glyph drawn under one reaching a million
// units past its frame exports with bounds and frame round its ink, within
// the image the PNG export of the same letter fills.
TEST_F(ImageExport, EmfBoundsComeFromTheInkNotFromAClipPath) {
    constexpr int kClipped = 8;
    glyphs.images.emplace(kClipped, platform::gfx::Image::FromBytes(hostile_clips::FarReachingClip(1'000'000).bytes,
                                                                    "far-reaching clip"));
    const WordList words = MakeWords({{.key = kClipped, .x = 0, .y = 0, .width = 100, .height = 100}});
    const ImageRequest request{LetterChoice::Undeleted, {0, 0, 100, 100}, kBoxSizeQuality};
    const auto png = exporter::ExportPng(words, request, ImageTarget::CompositionPng, glyphs);
    ASSERT_TRUE(png.ok()) << ErrorOf(png);
    const QImage image = QImage::fromData(png->data(), int(png->size()));
    ASSERT_EQ(image.size(), QSize(100, 100));
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Inked(image, x, y)) ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());

    const auto file = exporter::ExportEmf(words, request, glyphs);
    ASSERT_TRUE(file.ok()) << ErrorOf(file);
    ASSERT_EQ(WalkEmf(*file).fault, "");
    const QRect bounds(QPoint(I32(*file, 8), I32(*file, 12)), QPoint(I32(*file, 16), I32(*file, 20)));
    EXPECT_TRUE(QRect(QPoint(0, 0), image.size()).contains(bounds)) << bounds.x() << " " << bounds.y() << " "
                                                                    << bounds.width() << " x " << bounds.height();
    EXPECT_TRUE(bounds.contains(ink));
    // The frame, in hundredths of a millimetre, spans the bounds' pixels.
    const double acrossPerPixel = 100.0 * I32(*file, 80) / I32(*file, 72);
    const double downPerPixel = 100.0 * I32(*file, 84) / I32(*file, 76);
    EXPECT_NEAR(I32(*file, 32) - I32(*file, 24), bounds.width() * acrossPerPixel, acrossPerPixel);
    EXPECT_NEAR(I32(*file, 36) - I32(*file, 28), bounds.height() * downPerPixel, downPerPixel);

    const QImage theirs = RenderIndependently(dir, *file);
    ASSERT_FALSE(theirs.isNull());
    EXPECT_LE(theirs.width(), 2 * image.width());
    EXPECT_LE(theirs.height(), 2 * image.height());
}

// A glyph whose clip, a star of 8,001 points, moves before each of its
// 2,000 fills exports the star once and each move as an offset: the program
// reads the file back, within the size it reads, and plays every fill.
TEST_F(ImageExport, EmfOfAGlyphWhoseClipMovesBeforeEachFillIsReadBack) {
    constexpr int kMoved = 8;
    const hostile_clips::Glyph star = hostile_clips::MovedStar(8'001, 2'000, 1);
    glyphs.images.emplace(kMoved, platform::gfx::Image::FromBytes(star.bytes, star.name));
    ASSERT_TRUE(glyphs.images.at(kMoved).HasContent()) << glyphs.images.at(kMoved).Error();
    const WordList words = MakeWords({{.key = kMoved, .x = 0, .y = 0, .width = 100, .height = 100}});
    const ImageRequest request{LetterChoice::Undeleted, {0, 0, 100, 100}, kDefaultQuality};
    const auto file = exporter::ExportEmf(words, request, glyphs);
    ASSERT_TRUE(file.ok()) << ErrorOf(file);
    ASSERT_EQ(WalkEmf(*file).fault, "");
    EXPECT_LE(file->size(), platform::gfx::kMaxPictureFileBytes);
    const auto read = platform::gfx::emf::Read(*file);
    ASSERT_TRUE(read.ok()) << read.error().message;
    const auto played = platform::gfx::emf::PlayToPicture(*read);
    ASSERT_TRUE(played.has_value());
    EXPECT_EQ(played->shapes.size(), glyphs.images.at(kMoved).GetPicture()->shapes.size());
}
