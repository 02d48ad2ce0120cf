// The PNG encoder, checked by readers of its own: Qt's (libpng) for the
// pixels and the resolution, pngcheck for the chunks, their CRCs and the
// zlib stream.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QRgb>
#include <algorithm>
#include <cstdlib>
#include <random>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/png/png_encoder.h"
#include "tests/platform/emf_samples.h"
#include "tests/platform/pixel_checks.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

using namespace platform::gfx;

namespace {

QImage Decoded(const std::vector<uint8_t>& file) { return QImage::fromData(file.data(), int(file.size())); }

// What pngcheck says of the file, and whether it found no fault.
CommandResult Checked(const std::vector<uint8_t>& file) {
    TempDir dir;
    WriteBytes(dir / "checked.png", file);
    return RunCommand("pngcheck -v " + Quoted((dir / "checked.png").string()) + " 2>&1");
}

size_t Count(const std::string& text, const std::string& what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

}  // namespace

TEST(PngEncoder, UnpremultipliesEveryPremultipliedPixelAsQtReadsItBack) {
    for (uint32_t alpha = 0; alpha <= 255; ++alpha)
        for (uint32_t channel = 0; channel <= alpha; ++channel) {
            const uint32_t premultiplied =
                alpha << 24 | channel << 16 | (alpha - channel) << 8 | (channel * 7 % (alpha + 1));
            uint8_t rgba[4] = {};
            png::Unpremultiply({&premultiplied, 1}, rgba);
            const QRgb expected = qUnpremultiply(premultiplied);
            ASSERT_EQ(qRgba(rgba[0], rgba[1], rgba[2], rgba[3]), expected) << std::hex << premultiplied;
        }
}

// Qt's own PNG file of the premultiplied pixels, as the export wrote them before.
std::vector<uint8_t> QtWritersFile(const Bitmap& bitmap) {
    QImage drawn(bitmap.Width(), bitmap.Height(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) drawn.setPixel(x, y, bitmap.PixelArgb(x, y));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    drawn.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

// The most two pixels' channels differ by.
int ChannelSpread(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

// An antialiased drawing in several colours, so that its edges are partly
// transparent: the file holds exactly the bitmap's pixels, unpremultiplied
// so that premultiplying gives them back (Qt's writer rounded some a level
// lower), the chunks pngcheck expects and the resolution Qt gives images.
TEST(PngEncoder, ABitmapsFileDecodesToExactlyItsPixelsWithItsResolution) {
    constexpr int kWidth = 97, kHeight = 61;
    auto bitmap = Bitmap::Create(kWidth, kHeight);
    ASSERT_TRUE(bitmap);
    const Image image = Image::FromBytes(samples::EveryRecord(), "every record");
    image.Draw(*bitmap->CreateSurface({.antialias = true, .sourceCopy = false}), {0.5f, 0.25f, 95.3f, 60.1f});

    const auto file = bitmap->EncodePng();
    ASSERT_TRUE(file);
    const QImage decoded = Decoded(*file);
    const QImage before = Decoded(QtWritersFile(*bitmap));
    ASSERT_EQ(decoded.size(), QSize(kWidth, kHeight));
    int partial = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const QRgb drawn = bitmap->PixelArgb(x, y);
            ASSERT_EQ(decoded.pixel(x, y), qUnpremultiply(drawn)) << x << ", " << y;
            ASSERT_EQ(qPremultiply(decoded.pixel(x, y)), drawn) << x << ", " << y;
            ASSERT_LE(ChannelSpread(decoded.pixel(x, y), before.pixel(x, y)), 1) << x << ", " << y;
            const uint32_t alpha = qAlpha(decoded.pixel(x, y));
            partial += alpha > 0 && alpha < 255 && (decoded.pixel(x, y) & 0xFFFFFF) != 0;
        }
    EXPECT_GT(partial, 20);

    const QImage fresh(1, 1, QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(decoded.dotsPerMeterX(), fresh.dotsPerMeterX());
    EXPECT_EQ(decoded.dotsPerMeterY(), fresh.dotsPerMeterY());
    const CommandResult check = Checked(*file);
    EXPECT_EQ(check.exitCode, 0) << check.out;
    EXPECT_NE(check.out.find("97 x 61 image, 32-bit RGB+alpha, non-interlaced"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find("chunk pHYs"), std::string::npos) << check.out;
}

// Noise does not compress: its stream spans several IDAT chunks, read back
// as one.
TEST(PngEncoder, RowsOfNoiseSpanSeveralDataChunksAndReadBackExactly) {
    constexpr uint32_t kWidth = 1200, kHeight = 1000;
    auto rows = png::Scanlines::Allocate(kWidth, kHeight);
    ASSERT_TRUE(rows);
    std::mt19937 random(73);
    for (uint32_t y = 0; y < kHeight; ++y)
        for (uint8_t& byte : rows->Pixels(y)) byte = uint8_t(random());
    const auto file = png::Encode(*rows, std::nullopt);
    ASSERT_TRUE(file);

    const CommandResult check = Checked(*file);
    EXPECT_EQ(check.exitCode, 0) << check.out;
    EXPECT_GE(Count(check.out, "chunk IDAT"), 2u) << check.out;
    EXPECT_EQ(Count(check.out, "chunk pHYs"), 0u) << check.out;
    const QImage decoded = Decoded(*file).convertToFormat(QImage::Format_RGBA8888);
    ASSERT_EQ(decoded.size(), QSize(int(kWidth), int(kHeight)));
    for (uint32_t y = 0; y < kHeight; ++y) {
        const auto expected = rows->Pixels(y);
        ASSERT_TRUE(std::equal(expected.begin(), expected.end(), decoded.constScanLine(int(y)))) << "row " << y;
    }
}
