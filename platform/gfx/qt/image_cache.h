#pragma once
// What the Qt back end keeps with an image between draws: its clips as
// worked out, its compact picture's paths, built at its first draw as it
// is, and the layers it was drawn into (whole or reduced), one for every
// place it was drawn at (a size, a part shown and an offset from it). The
// layers of all images are kept together within kMaxKeptReducedBytes, the
// least recently used dropped first to make room; one larger than that is
// drawn anew each time.
//
// Images are drawn, and their kept images used, on one thread (the
// user-interface thread): the caches and the store of kept images are not
// locked.

#include <QImage>
#include <QRect>

#include <cstddef>
#include <list>
#include <memory>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/gfx/image.h"

namespace platform::gfx {

class CachedPaths;
class QtClips;

inline constexpr size_t kMaxKeptReducedBytes = size_t{64} << 20;
// What keeping an image costs besides its pixels, so that however small the
// images, the count of them kept stays bounded.
inline constexpr size_t kKeptImageOverheadBytes = 1024;

// Where a reduced image was drawn: the destination's size and its place
// against the part of it shown, that part's size, and how it was drawn.
struct ReducedPlace {
    float width = 0, height = 0, x = 0, y = 0;
    QSize shown;
    bool antialias = false, sourceCopy = false;
    bool operator==(const ReducedPlace&) const = default;
};

class ImageCache;

// How a kept image was drawn: coarser than the destination's resolution,
// so that laid again it is told again (coarser_notes.h); at the floor for
// want of a paint's share (glyph_bound.h), to be drawn again as it should.
struct KeptHow {
    bool coarser = false;
    bool provisional = false;
};

// An image kept, with whose it is, where and how it was drawn.
struct KeptReduced {
    const ImageCache* owner;
    ReducedPlace place;
    QImage image;
    size_t bytes;
    KeptHow how;
};

class ImageCache : public DrawCache {
public:
    ~ImageCache() override;
    const CachedPaths& Paths(const CompactPicture& picture) const;
    // The picture's clips as worked out so far, for every draw of it: a
    // compact picture's by its own plan, another's by a plan of its shapes.
    QtClips& Clips(const CompactPicture& picture) const;
    QtClips& Clips(const Picture& picture) const;
    // The image drawn at `place`, or null when none is kept for it; found, it
    // is the most recently used.
    const KeptReduced* Reduced(const ReducedPlace& place) const;
    // Keeps `image` as drawn at `place`, instead of any kept there, making
    // room within the bound.
    void KeepReduced(const ReducedPlace& place, QImage image, KeptHow how = {}) const;
    // Forgets this image's reduced images.
    void DropReduced() const;

private:
    friend class KeptReducedImages;
    // What is kept is seen from outside only by what draws show; a test
    // reads its counts through this probe, which nothing else uses.
    friend class ImageCacheProbe;
    // The places the kept reduced images were drawn at, most recently used first.
    std::vector<ReducedPlace> KeptPlaces() const;
    // The bytes all kept reduced images hold, overheads included.
    static size_t KeptReducedBytes();
    mutable std::unique_ptr<QtClips> clips_;
    mutable const void* clipsOf_ = nullptr;  // the picture they were planned for
    mutable std::unique_ptr<CachedPaths> paths_;
    mutable std::vector<std::list<KeptReduced>::iterator> kept_;
};

// The image's cache, attached at the first call.
const ImageCache& ImageCacheOf(const Image& image);
// The image's cached paths, built at the first call; the image must have a
// compact picture.
const CachedPaths& CachedPathsOf(const Image& image);

}  // namespace platform::gfx
