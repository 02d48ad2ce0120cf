#include "platform/gfx/qt/image_cache.h"

#include <algorithm>

#include "platform/gfx/compact_picture.h"

#include "platform/gfx/qt/cached_paths.h"
#include "platform/gfx/qt/qt_clip.h"

namespace platform::gfx {

// The reduced images of all images, most recently used first, and the bytes
// they hold. Used from the drawing thread only.
class KeptReducedImages {
public:
    static KeptReducedImages& Instance() {
        static KeptReducedImages store;
        return store;
    }
    size_t Bytes() const { return bytes_; }
    const std::list<KeptReduced>& List() const { return list_; }
    void Touch(std::list<KeptReduced>::iterator at) { list_.splice(list_.begin(), list_, at); }
    // Keeps the image first, dropping the least recently used until it fits.
    void Keep(const ImageCache& owner, const ReducedPlace& place, QImage image, KeptHow how) {
        const size_t bytes = size_t(image.sizeInBytes()) + kKeptImageOverheadBytes;
        if (bytes > kMaxKeptReducedBytes) return;
        while (bytes_ + bytes > kMaxKeptReducedBytes) Drop(std::prev(list_.end()));
        list_.push_front({&owner, place, std::move(image), bytes, how});
        bytes_ += bytes;
        owner.kept_.push_back(list_.begin());
    }
    void Drop(std::list<KeptReduced>::iterator at) {
        auto& owned = at->owner->kept_;
        owned.erase(std::find(owned.begin(), owned.end(), at));
        bytes_ -= at->bytes;
        list_.erase(at);
    }

private:
    std::list<KeptReduced> list_;
    size_t bytes_ = 0;
};

ImageCache::~ImageCache() { DropReduced(); }

const CachedPaths& ImageCache::Paths(const CompactPicture& picture) const {
    if (!paths_) paths_ = std::make_unique<CachedPaths>(picture, Clips(picture));
    return *paths_;
}

QtClips& ImageCache::Clips(const CompactPicture& picture) const {
    if (!clips_ || clipsOf_ != &picture) {
        auto plan = picture.clipPlan ? picture.clipPlan : std::make_shared<ClipPlan>(std::vector<Clip>{}, picture.inkBox);
        clips_ = std::make_unique<QtClips>(std::move(plan));
        clipsOf_ = &picture;
    }
    return *clips_;
}

QtClips& ImageCache::Clips(const Picture& picture) const {
    if (!clips_ || clipsOf_ != &picture) {
        clips_ = std::make_unique<QtClips>(picture.SharedClipPlan());
        clipsOf_ = &picture;
    }
    return *clips_;
}

std::vector<ReducedPlace> ImageCache::KeptPlaces() const {
    std::vector<ReducedPlace> places;
    for (const KeptReduced& kept : KeptReducedImages::Instance().List())
        if (kept.owner == this) places.push_back(kept.place);
    return places;
}

const KeptReduced* ImageCache::Reduced(const ReducedPlace& place) const {
    const auto at = std::find_if(kept_.begin(), kept_.end(), [&](auto k) { return k->place == place; });
    if (at == kept_.end()) return nullptr;
    KeptReducedImages::Instance().Touch(*at);
    return &**at;
}

void ImageCache::KeepReduced(const ReducedPlace& place, QImage image, KeptHow how) const {
    auto& store = KeptReducedImages::Instance();
    const auto at = std::find_if(kept_.begin(), kept_.end(), [&](auto k) { return k->place == place; });
    if (at != kept_.end()) store.Drop(*at);
    store.Keep(*this, place, std::move(image), how);
}

void ImageCache::DropReduced() const {
    while (!kept_.empty()) KeptReducedImages::Instance().Drop(kept_.back());
}

size_t ImageCache::KeptReducedBytes() { return KeptReducedImages::Instance().Bytes(); }

const ImageCache& ImageCacheOf(const Image& image) {
    if (const auto* cache = dynamic_cast<const ImageCache*>(image.GetDrawCache())) return *cache;
    auto made = std::make_shared<const ImageCache>();
    image.AttachDrawCache(made);
    return *made;
}

const CachedPaths& CachedPathsOf(const Image& image) { return ImageCacheOf(image).Paths(*image.GetCompactPicture()); }

}  // namespace platform::gfx
