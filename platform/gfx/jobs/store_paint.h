#pragma once
// One paint of a target image through the image store. The calls on the
// paint's surface, and on the client surfaces handed out while it lasts,
// are recorded (paint_recording.h) while every picture they draw is asked
// for; Finish cancels the jobs the paint did not ask for, waits for those
// it started until kPaintWait after its start, and makes the calls in
// order, pictures laid from the store (store_surface.h).

#include <QImage>

#include <chrono>
#include <deque>
#include <memory>

#include "platform/gfx/jobs/paint_recording.h"
#include "platform/gfx/jobs/store_surface.h"

namespace platform::gfx {

class ImageStore;

class StorePaint {
public:
    // How long a paint waits for the drawings it asked for: an ordinary
    // zoom shows exact glyphs at once, and a costly one waits no longer.
    static constexpr std::chrono::milliseconds kPaintWait{30};

    // The target must outlive the paint and be 32 bits per pixel.
    StorePaint(ImageStore& store, QImage& target, RenderQuality quality = {});
    // Finishes the paint if it is not finished.
    ~StorePaint();
    StorePaint(const StorePaint&) = delete;
    StorePaint& operator=(const StorePaint&) = delete;

    Surface& PaintSurface() { return *paintSurface_; }
    // A surface on the target in its pixels, whose calls take their turn
    // among the paint's; it must go before Finish.
    std::unique_ptr<Surface> ClientSurface();
    void Finish();

private:
    ImageStore& store_;
    QImage& target_;
    RenderQuality quality_;
    std::chrono::steady_clock::time_point start_;
    PaintRecording recording_;
    std::deque<StoreSurface> targets_;  // the paint's, then each client surface's
    std::unique_ptr<Surface> paintSurface_;
    bool finished_ = false;
};

}  // namespace platform::gfx
