#include "platform/gfx/jobs/store_surface.h"

#include <QPainter>

#include "platform/gfx/jobs/glyph_tiles.h"
#include "platform/gfx/jobs/image_store.h"

namespace platform::gfx {

StoreSurface::StoreSurface(QImage& image, ImageStore& store, RenderQuality quality)
    : QImageSurface(image, quality), image_(image), store_(store), quality_(quality) {}

// A painter for each picture, closed after it: other surfaces on the same
// image (a window's client surfaces) may lay pictures too, and an image
// takes one painter at a time.
void StoreSurface::DrawImage(const Image& image, const RectF& logical) {
    QPainter painter(&image_);
    store_.Lay(painter, image, DeviceDest(State().mapping, logical), quality_);
}

}  // namespace platform::gfx
