#pragma once
// What the Qt back end keeps with an image between draws: its compact
// picture's paths, built at its first draw as it is, and the last image it
// was drawn into past its budget, with where that was. Reduced images are
// kept while all of them together stay within kMaxKeptReducedBytes; one
// that would pass it is drawn anew each time.

#include <QImage>
#include <QRect>

#include <cstddef>
#include <memory>
#include <optional>

#include "platform/base/geometry.h"
#include "platform/gfx/image.h"

namespace platform::gfx {

class CachedPaths;

inline constexpr size_t kMaxKeptReducedBytes = size_t{64} << 20;

// Where a reduced image was drawn: the destination's size and its place
// against the part of it shown, that part's size, and how it was drawn.
struct ReducedPlace {
    float width = 0, height = 0, x = 0, y = 0;
    QSize shown;
    bool antialias = false, sourceCopy = false;
    bool operator==(const ReducedPlace&) const = default;
};

class ImageCache : public DrawCache {
public:
    ~ImageCache() override;
    const CachedPaths& Paths(const CompactPicture& picture) const;
    // Where the kept reduced image was drawn; nothing when none is kept.
    const std::optional<ReducedPlace>& KeptPlace() const { return place_; }
    // The image drawn at `place`, or null when none is kept for it.
    const QImage* Reduced(const ReducedPlace& place) const;
    // Keeps `image` as drawn at `place` instead of what was kept, within
    // the bound.
    void KeepReduced(const ReducedPlace& place, QImage image) const;
    // Forgets the reduced image kept.
    void DropReduced() const;
    // The bytes all kept reduced images hold.
    static size_t KeptReducedBytes();

private:
    mutable std::unique_ptr<CachedPaths> paths_;
    mutable std::optional<ReducedPlace> place_;
    mutable QImage reduced_;
};

// The image's cache, attached at the first call.
const ImageCache& ImageCacheOf(const Image& image);

}  // namespace platform::gfx
