/*
 * Gives an image's cached paths, building the cache from its compact picture at the first draw
 * that asks.
 */
#include "platform/gfx/qt/image_cache.h"

#include <memory>

namespace platform::gfx {

const CachedPaths& CachedPathsOf(const Image& image) {
    const DrawCache& cache = image.DrawCacheOf(
        [&] { return std::make_shared<const ImageCache>(*image.GetCompactPicture()); });
    return static_cast<const ImageCache&>(cache).Paths();
}

}  // namespace platform::gfx
