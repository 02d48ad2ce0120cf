#include "platform/gfx/draw_meter.h"

#include <time.h>

#include <utility>

namespace platform::gfx {

namespace {

CheckedDrawing*& DrawingOnThisThread() {
    thread_local CheckedDrawing* drawing = nullptr;
    return drawing;
}

}  // namespace

std::chrono::nanoseconds ThreadCpuClock::Now() {
    if (untilReading_-- > 0) return last_;
    untilReading_ = kChecksPerReading - 1;
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return last_ = std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

CheckedDrawing::CheckedDrawing(const CancelFlag& cancel, WorkClock& clock)
    : cancel_(cancel), clock_(clock), start_(clock.Now()), outer_(std::exchange(DrawingOnThisThread(), this)) {}

CheckedDrawing::~CheckedDrawing() { DrawingOnThisThread() = outer_; }

CheckedDrawing::Stop CheckedDrawing::Check() {
    if (stop_ != Stop::None) return stop_;
    if (cancel_.Cancelled()) return stop_ = Stop::Cancelled;
    if (clock_.Now() - start_ > kWorkBound) return stop_ = Stop::PastBound;
    return Stop::None;
}

bool DrawingStopped() {
    CheckedDrawing* drawing = DrawingOnThisThread();
    return drawing && drawing->Check() != CheckedDrawing::Stop::None;
}

}  // namespace platform::gfx
