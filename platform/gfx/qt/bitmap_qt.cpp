#include <QBuffer>
#include <QImage>

#include "platform/base/file_io.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/qt/qimage_surface.h"

namespace platform::gfx {

struct Bitmap::Pixels {
    QImage image;
};

Bitmap::Bitmap(std::unique_ptr<Pixels> pixels) : pixels_(std::move(pixels)) {}
Bitmap::~Bitmap() = default;

std::unique_ptr<Bitmap> Bitmap::Create(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) return nullptr;
    auto pixels = std::make_unique<Pixels>();
    pixels->image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    if (pixels->image.isNull()) return nullptr;
    pixels->image.fill(Qt::transparent);
    return std::unique_ptr<Bitmap>(new Bitmap(std::move(pixels)));
}

int32_t Bitmap::Width() const { return pixels_->image.width(); }
int32_t Bitmap::Height() const { return pixels_->image.height(); }

std::unique_ptr<Surface> Bitmap::CreateSurface(RenderQuality quality) {
    return std::make_unique<QImageSurface>(pixels_->image, quality);
}

uint32_t Bitmap::PixelArgb(int32_t x, int32_t y) const { return pixels_->image.pixel(x, y); }

std::optional<std::vector<uint8_t>> Bitmap::EncodePng() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!pixels_->image.save(&buffer, "PNG")) return std::nullopt;
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::optional<std::string> Bitmap::SavePng(const std::filesystem::path& path) const {
    auto png = EncodePng();
    if (!png) return "the image could not be encoded as PNG";
    return WriteFileAtomically(path, *png);
}

}  // namespace platform::gfx
