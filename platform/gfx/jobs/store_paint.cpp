/*
 * Joins a recording to store surfaces on one target image. The recording's callback asks the store
 * for each picture as it is drawn, and Finish replays the calls onto those surfaces after the
 * store settles.
 */
#include "platform/gfx/jobs/store_paint.h"

#include "platform/gfx/jobs/glyph_tiles.h"
#include "platform/gfx/jobs/image_store.h"

namespace platform::gfx {

StorePaint::StorePaint(ImageStore& store, QImage& target, RenderQuality quality)
    : store_(store),
      target_(target),
      quality_(quality),
      start_(std::chrono::steady_clock::now()),
      recording_([this](const Image& image, const RectF& logical, const Mapping& mapping) {
          store_.Ask(image, DeviceDest(mapping, logical), quality_);
      }) {
    // BeginPaint comes before any Ask from the recording.
    store_.BeginPaint(target.size());
    paintSurface_ = recording_.RecordFor(targets_.emplace_back(target_, store_, quality_));
}

StorePaint::~StorePaint() {
    if (!finished_) Finish();
}

std::unique_ptr<Surface> StorePaint::ClientSurface() {
    return recording_.RecordFor(targets_.emplace_back(target_, store_, quality_));
}

// Settling must precede Replay, which lays pictures. The targets are cleared only after the queued
// calls that refer to them have run.
void StorePaint::Finish() {
    finished_ = true;
    paintSurface_.reset();
    store_.Settle(start_ + kPaintWait);
    recording_.Replay();
    targets_.clear();
    store_.EndPaint();
}

}  // namespace platform::gfx
