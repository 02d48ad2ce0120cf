#include "platform/gfx/image.h"

#include <algorithm>

#include "platform/base/file_io.h"
#include "platform/gfx/emf/player.h"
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
    auto read = emf::Read(bytes, kPictureReadLimits);
    if (!read.ok()) {
        error_ = read.error().message;
        return;
    }
    auto picture = emf::PlayToPicture(*read);
    if (!picture) {
        error_ = "picture has no frame";
        return;
    }
    drawsNothingPlayable_ = picture->shapes.empty() && std::ranges::any_of(read->records, [](const emf::Record& r) {
                                return !emf::IsPlayed(emf::TypeOf(r));
                            });
    compact_ = CompactPicture::From(*picture);
    if (!compact_) picture_ = std::move(picture);
}

const Picture* Image::GetPicture() const {
    if (picture_) return &*picture_;
    if (!compact_) return nullptr;
    if (!unfolded_) unfolded_ = std::make_shared<const Picture>(compact_->ToPicture());
    return unfolded_.get();
}

void Image::Draw(Surface& surface, const RectF& logical) const { surface.DrawImage(*this, logical); }

}  // namespace platform::gfx
