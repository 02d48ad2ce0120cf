#pragma once
// What the Qt back end keeps with an image between draws: its compact
// picture's paths, built once by the first draw on any thread and only read
// after that (Image::DrawCacheOf).

#include "platform/gfx/image.h"
#include "platform/gfx/qt/cached_paths.h"

namespace platform::gfx {

class ImageCache : public DrawCache {
public:
    explicit ImageCache(const CompactPicture& picture) : paths_(picture) {}
    const CachedPaths& Paths() const { return paths_; }

private:
    CachedPaths paths_;
};

// The image's cached paths, built at the first call; the image must have a
// compact picture.
const CachedPaths& CachedPathsOf(const Image& image);

}  // namespace platform::gfx
