#include "platform/gfx/image.h"

#include "platform/base/file_io.h"
#include "platform/gfx/emf/player.h"
#include "platform/gfx/emf/reader.h"
#include "platform/gfx/surface.h"

namespace platform::gfx {

Image::Image(const std::filesystem::path& path) : source_(path.string()) {
    auto file = ReadWholeFile(path, kMaxPictureFileBytes);
    if (!file.ok()) {
        error_ = file.error().message;
        return;
    }
    Load(*file);
}

Image Image::FromBytes(std::span<const uint8_t> bytes, std::string source) {
    Image image;
    image.source_ = std::move(source);
    image.Load(bytes);
    return image;
}

void Image::Load(std::span<const uint8_t> bytes) {
    auto read = emf::Read(bytes);
    if (!read.ok()) {
        error_ = read.error().message;
        return;
    }
    picture_ = emf::PlayToPicture(*read);
    if (!picture_) error_ = "picture has no frame";
}

void Image::Draw(Surface& surface, const RectF& logical) const { surface.DrawImage(*this, logical); }

}  // namespace platform::gfx
