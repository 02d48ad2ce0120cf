/*
 * Loads an image by reading the file under a size cap, parsing it under the read limits and
 * playing it to a picture; any failure records the message in error_ and leaves the image without
 * content. A successful load keeps the compact form when one is made and the played picture
 * otherwise, with the size, hash and a new serial of the bytes. The unfolded picture and the back
 * end's cache are built at first use under once flags in the Made shared by copies.
 */
#include "platform/gfx/image.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <string_view>

#include "platform/base/file_io.h"
#include "platform/gfx/emf/player.h"
#include "platform/gfx/surface.h"

namespace platform::gfx {

namespace {

uint64_t NextSerial() {
    static std::atomic<uint64_t> last{0};
    // Relaxed order suffices because only uniqueness is needed; adding one makes the first serial
    // 1, so 0 stays with images that never loaded.
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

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
    // The bytes are copied only after a successful load, so an image without content keeps none.
    if (image.HasContent()) image.bytes_ = std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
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
    // True only with no shapes and at least one skipped record; a picture with no records at all
    // gives false.
    drawsNothingPlayable_ = picture->shapes.empty() && std::ranges::any_of(read->records, [](const emf::Record& r) {
                                return !emf::IsPlayed(emf::TypeOf(r));
                            });
    compact_ = CompactPicture::From(*picture);
    frame_ = picture->frame;
    inkBox_ = compact_ ? compact_->inkBox : picture->InkBox();
    // Made here, before any thread draws the picture, and only read after.
    picture->SharedClipPlan()->Share();
    // The played picture is kept only when no compact form was made; otherwise GetPicture rebuilds
    // it from the compact one.
    if (!compact_) picture_ = std::move(picture);
    contentSize_ = bytes.size();
    contentHash_ = HashOf(bytes);
    serial_ = NextSerial();
}

uint64_t Image::HashOf(std::span<const uint8_t> bytes) {
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

const Picture* Image::GetPicture() const {
    if (picture_) return &*picture_;
    if (!compact_) return nullptr;
    // call_once makes concurrent first callers build the picture once, the others waiting, and
    // copies share the result through made_.
    std::call_once(made_->unfolding, [&] { made_->unfolded = std::make_shared<const Picture>(compact_->ToPicture()); });
    return made_->unfolded.get();
}

const DrawCache& Image::DrawCacheOf(const std::function<std::shared_ptr<const DrawCache>()>& make) const {
    // make runs at most once across the image and all its copies; a later caller's make is ignored
    // and the first cache is returned.
    std::call_once(made_->caching, [&] { made_->drawCache = make(); });
    return *made_->drawCache;
}

void Image::Draw(Surface& surface, const RectF& logical) const { surface.DrawImage(*this, logical); }

}  // namespace platform::gfx
