#include "platform/gfx/image.h"

#include "platform/base/file_io.h"
#include "platform/gfx/emf/player.h"
#include "platform/gfx/emf/reader.h"
#include "platform/gfx/surface.h"

namespace platform::gfx {

namespace {

constexpr uintmax_t kMaxFileBytes = 64u << 20;  // far above any glyph picture

}  // namespace

Image::Image(const std::filesystem::path& path) : source_(path.string()) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > kMaxFileBytes) {
        error_ = "file too large for a picture";
        return;
    }
    auto file = ReadWholeFile(path);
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
