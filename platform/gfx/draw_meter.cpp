#include "platform/gfx/draw_meter.h"

#include <time.h>

#include <utility>

namespace platform::gfx {

namespace {

using std::chrono::nanoseconds;

nanoseconds Read(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return std::chrono::seconds(t.tv_sec) + nanoseconds(t.tv_nsec);
}

nanoseconds ThreadCpu() { return Read(CLOCK_THREAD_CPUTIME_ID); }
nanoseconds CoarseWall() { return Read(CLOCK_MONOTONIC_COARSE); }

// How far two readings of the coarse clock may fall short of the time
// between them: a tick at each end.
nanoseconds CoarseSlack() {
    static const nanoseconds slack = [] {
        timespec tick{};
        clock_getres(CLOCK_MONOTONIC_COARSE, &tick);
        return 2 * (std::chrono::seconds(tick.tv_sec) + nanoseconds(tick.tv_nsec));
    }();
    return slack;
}

MeterSource& SourceOnThisThread() {
    thread_local MeterSource source;
    return source;
}

MeteredDrawing*& DrawingOnThisThread() {
    thread_local MeteredDrawing* drawing = nullptr;
    return drawing;
}

}  // namespace

ThreadCpuMeter::ThreadCpuMeter(nanoseconds cap) : cap_(cap), cpuAtStart_(ThreadCpu()), wallAtRead_(CoarseWall()) {}

bool ThreadCpuMeter::Spent() {
    if (spent_) return true;
    const nanoseconds wall = CoarseWall();
    if (wall - wallAtRead_ + CoarseSlack() < cap_ - cpuUsed_) return false;
    cpuUsed_ = ThreadCpu() - cpuAtStart_;
    wallAtRead_ = wall;
    return spent_ = cpuUsed_ >= cap_;
}

ScopedMeterSource::ScopedMeterSource(MeterSource source)
    : previous_(std::exchange(SourceOnThisThread(), std::move(source))) {}

ScopedMeterSource::~ScopedMeterSource() { SourceOnThisThread() = std::move(previous_); }

MeteredDrawing::MeteredDrawing()
    : meter_(SourceOnThisThread() ? SourceOnThisThread()() : std::make_unique<ThreadCpuMeter>()),
      outer_(std::exchange(DrawingOnThisThread(), this)) {}

MeteredDrawing::~MeteredDrawing() { DrawingOnThisThread() = outer_; }

bool DrawingStopped() {
    MeteredDrawing* drawing = DrawingOnThisThread();
    if (!drawing || !drawing->meter_->Spent()) return false;
    drawing->cutShort_ = true;
    return true;
}

}  // namespace platform::gfx
