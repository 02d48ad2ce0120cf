#include "platform/gfx/qt/image_cache.h"

#include "platform/gfx/qt/cached_paths.h"

namespace platform::gfx {

namespace {

// Images are drawn on the user-interface thread only.
size_t keptReducedBytes = 0;

size_t BytesOf(const QImage& image) { return size_t(image.sizeInBytes()); }

}  // namespace

ImageCache::~ImageCache() { DropReduced(); }

const CachedPaths& ImageCache::Paths(const CompactPicture& picture) const {
    if (!paths_) paths_ = std::make_unique<CachedPaths>(picture);
    return *paths_;
}

const QImage* ImageCache::Reduced(const ReducedPlace& place) const {
    return place_ == place ? &reduced_ : nullptr;
}

void ImageCache::KeepReduced(const ReducedPlace& place, QImage image) const {
    DropReduced();
    const size_t bytes = BytesOf(image);
    if (keptReducedBytes + bytes > kMaxKeptReducedBytes) return;
    keptReducedBytes += bytes;
    place_ = place;
    reduced_ = std::move(image);
}

void ImageCache::DropReduced() const {
    if (!place_) return;
    keptReducedBytes -= BytesOf(reduced_);
    place_.reset();
    reduced_ = QImage();
}

size_t ImageCache::KeptReducedBytes() { return keptReducedBytes; }

const ImageCache& ImageCacheOf(const Image& image) {
    if (const auto* cache = dynamic_cast<const ImageCache*>(image.GetDrawCache())) return *cache;
    auto made = std::make_shared<const ImageCache>();
    image.AttachDrawCache(made);
    return *made;
}

}  // namespace platform::gfx
