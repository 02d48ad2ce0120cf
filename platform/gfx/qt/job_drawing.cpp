/*
 * Sends each job's drawing to the JobDrawing set by SetJobDrawing, or to this process's drawing
 * when none is set, reading the setting under a mutex on any thread.
 */
#include "platform/gfx/qt/job_drawing.h"

#include <mutex>
#include <utility>

namespace platform::gfx {

namespace {

std::mutex settingMutex;
std::shared_ptr<JobDrawing> setting;

// The shared pointer is copied under the lock, so a drawing replaced mid-job stays alive until
// that job's call returns.
std::shared_ptr<JobDrawing> Setting() {
    const std::lock_guard lock(settingMutex);
    return setting;
}

}  // namespace

void SetJobDrawing(std::shared_ptr<JobDrawing> drawing) {
    const std::lock_guard lock(settingMutex);
    setting = std::move(drawing);
}

GlyphLayer DrawTileForJob(const Image& image, const RectF& dest, const QRect& area, RenderQuality quality,
                          const CancelFlag& cancel) {
    if (const auto drawing = Setting()) return drawing->Tile(image, dest, area, quality, cancel);
    return DrawExactTile(image, dest, area, quality, cancel);
}

CoarseGlyph DrawCoarseForJob(const Image& image, RenderQuality quality, const CancelFlag& cancel) {
    if (const auto drawing = Setting()) return drawing->Coarse(image, quality, cancel);
    return DrawCoarseGlyph(image, quality, cancel);
}

GlyphLayer DrawLayerForJob(const Image& image, const RectF& dest, const QRect& area, RenderQuality quality,
                           const CancelFlag& cancel) {
    // The coarse drawing goes in as a lambda, so it is drawn only if TileOrCoarse calls it.
    return TileOrCoarse(DrawTileForJob(image, dest, area, quality, cancel), image, dest, cancel,
                        [&] { return DrawCoarseForJob(image, quality, cancel); });
}

}  // namespace platform::gfx
