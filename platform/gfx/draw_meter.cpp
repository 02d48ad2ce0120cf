#include "platform/gfx/draw_meter.h"

#include <time.h>

#include <utility>

namespace platform::gfx {

namespace {

// Keeps a thread-local pointer to the innermost living CheckedDrawing. Each one swaps itself in
// when made and puts back the one before when destroyed, so they must end in reverse order.
// DrawingStopped checks only the innermost, and its answer stays once set.
CheckedDrawing*& DrawingOnThisThread() {
    thread_local CheckedDrawing* drawing = nullptr;
    return drawing;
}

std::chrono::nanoseconds Reading(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    // Joins the seconds and nanoseconds of the reading into one duration.
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

}  // namespace

std::chrono::nanoseconds ThreadCpuClock::Now() {
    const std::chrono::nanoseconds wall = Reading(CLOCK_MONOTONIC_COARSE);
    // Checks at 0, 5 and 19 ms of wall time give the reading from 0 ms; a check at 20 ms reads the
    // CPU clock again.
    if (lastRead_ && wall - *lastRead_ < kReadEvery) return last_;
    lastRead_ = wall;
    return last_ = Reading(CLOCK_THREAD_CPUTIME_ID);
}

CheckedDrawing::CheckedDrawing(const CancelFlag& cancel, WorkClock& clock)
    : cancel_(cancel), clock_(clock), start_(clock.Now()), outer_(std::exchange(DrawingOnThisThread(), this)) {}

CheckedDrawing::~CheckedDrawing() { DrawingOnThisThread() = outer_; }

CheckedDrawing::Stop CheckedDrawing::Check() {
    // A stop is kept, so later checks never resume the drawing. Cancellation is tested first, so a
    // cancelled drawing past the bound reports Cancelled.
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
