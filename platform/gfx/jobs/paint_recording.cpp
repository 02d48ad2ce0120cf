/*
 * Records a paint through a Recorder that stands in for the target. Each state call updates the
 * Recorder's own SurfaceBase state and queues a closure making the same call on the target, so
 * conversions during recording go through the mapping the target will have. Each picture is
 * reported through told_ with the mapping current at that point. Replay runs the queued closures
 * once, in order, and leaves the queue empty.
 */
#include "platform/gfx/jobs/paint_recording.h"

#include <utility>

#include "platform/gfx/surface_base.h"

namespace platform::gfx {

// Keeps the state as the target will have it, so that conversions and the
// pictures told go through the mapping the target will use.
class PaintRecording::Recorder : public SurfaceBase {
public:
    Recorder(PaintRecording& recording, Surface& target) : recording_(recording), target_(target) {}

    // The recorder's state is set first, so later State() reads, such as the mapping told with a
    // picture, include this change. The value is copied into the queued call.
    void SetMapMode(MapMode mode) override { SurfaceBase::SetMapMode(mode); Keep(&Surface::SetMapMode, mode); }
    void SetWindowOrg(Point p) override { SurfaceBase::SetWindowOrg(p); Keep(&Surface::SetWindowOrg, p); }
    void SetWindowExt(Size s) override { SurfaceBase::SetWindowExt(s); Keep(&Surface::SetWindowExt, s); }
    void SetViewportOrg(Point p) override { SurfaceBase::SetViewportOrg(p); Keep(&Surface::SetViewportOrg, p); }
    void SetViewportExt(Size s) override { SurfaceBase::SetViewportExt(s); Keep(&Surface::SetViewportExt, s); }
    void SaveDC() override { SurfaceBase::SaveDC(); Keep(&Surface::SaveDC); }
    void RestoreDC() override { SurfaceBase::RestoreDC(); Keep(&Surface::RestoreDC); }
    // The previous operation returned comes from the recorder's state, since the target has not
    // yet been called.
    RasterOp SetROP2(RasterOp op) override { Keep(&Surface::SetROP2, op); return SurfaceBase::SetROP2(op); }
    void SetBkMode(BkMode mode) override { SurfaceBase::SetBkMode(mode); Keep(&Surface::SetBkMode, mode); }
    void SetBkColor(Color color) override { SurfaceBase::SetBkColor(color); Keep(&Surface::SetBkColor, color); }
    void SelectPen(const Pen& pen) override { SurfaceBase::SelectPen(pen); Keep(&Surface::SelectPen, pen); }
    void SelectHollowBrush() override { SurfaceBase::SelectHollowBrush(); Keep(&Surface::SelectHollowBrush); }
    void SelectSolidBrush(Color color) override {
        SurfaceBase::SelectSolidBrush(color); Keep(&Surface::SelectSolidBrush, color);
    }
    void MoveTo(Point p) override { SurfaceBase::MoveTo(p); Keep(&Surface::MoveTo, p); }
    // The target moves its own position along the line.
    void LineTo(Point p) override { SurfaceBase::MoveTo(p); Keep(&Surface::LineTo, p); }
    // Only queued; SurfaceBase is not called for it.
    void Rectangle(const Rect& r) override { Keep(&Surface::Rectangle, r); }
    void DrawImage(const Image& image, const RectF& logical) override {
        // told_ receives the mapping in force at this point of the recording, which is the one the
        // target will hold when this call replays.
        if (recording_.told_) recording_.told_(image, logical, State().mapping);
        // The image is held by reference, so it must outlive Replay; the rectangle is copied.
        recording_.calls_.push_back([&target = target_, &image, logical] { target.DrawImage(image, logical); });
    }

private:
    // Keeps the call of the target's `call` with `values`.
    template <class Call, class... Values>
    void Keep(Call call, const Values&... values) {
        // The values are copied into the closure, while the target is captured by reference.
        recording_.calls_.push_back([&target = target_, call, values...] { (target.*call)(values...); });
    }

    PaintRecording& recording_;
    Surface& target_;
};

// The recorder refers to this recording and to the target, so both must outlive its use.
std::unique_ptr<Surface> PaintRecording::RecordFor(Surface& target) { return std::make_unique<Recorder>(*this, target); }

void PaintRecording::Replay() {
    // Exchanging first leaves calls_ empty afterwards, so a second Replay does nothing.
    for (const auto& call : std::exchange(calls_, {})) call();
}

}  // namespace platform::gfx
