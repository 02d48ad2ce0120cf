#include "platform/gfx/draw_meter.h"

#include <time.h>

#include <utility>

namespace platform::gfx {

namespace {

using std::chrono::nanoseconds;

nanoseconds ThreadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + nanoseconds(t.tv_nsec);
}

DrawClock*& ClockOnThisThread() {
    thread_local DrawClock* clock = nullptr;
    return clock;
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

ScopedDrawClock::ScopedDrawClock(DrawClock& clock) : previous_(std::exchange(ClockOnThisThread(), &clock)) {}

ScopedDrawClock::~ScopedDrawClock() { ClockOnThisThread() = previous_; }

nanoseconds DrawClockNow() { return ClockOnThisThread() ? ClockOnThisThread()->Now() : ThreadCpu(); }

CountedMeter::CountedMeter(double bound, nanoseconds backstop)
    : bound_(bound), backstop_(backstop), start_(DrawClockNow()) {}

bool CountedMeter::Spent(double charged) {
    if (spent_) return true;
    if (charged > bound_) return spent_ = true;
    if (checksToReading_-- > 0) return false;
    checksToReading_ = kChecksPerClockReading;
    return spent_ = DrawClockNow() - start_ > backstop_;
}

ScopedMeterSource::ScopedMeterSource(MeterSource source)
    : previous_(std::exchange(SourceOnThisThread(), std::move(source))) {}

ScopedMeterSource::~ScopedMeterSource() { SourceOnThisThread() = std::move(previous_); }

namespace {

std::unique_ptr<DrawMeter> MeterFor(double bound) {
    if (!(bound < HUGE_VAL)) return nullptr;
    if (SourceOnThisThread()) return SourceOnThisThread()(bound);
    return std::make_unique<CountedMeter>(bound);
}

}  // namespace

MeteredDrawing::MeteredDrawing(double bound)
    : meter_(MeterFor(bound)), outer_(std::exchange(DrawingOnThisThread(), this)) {}

MeteredDrawing::~MeteredDrawing() { DrawingOnThisThread() = outer_; }

bool DrawingMetered() { return DrawingOnThisThread() != nullptr; }

void ChargeDrawing(double cells) {
    if (MeteredDrawing* drawing = DrawingOnThisThread()) drawing->charged_ += cells;
}

bool DrawingStopped() {
    MeteredDrawing* drawing = DrawingOnThisThread();
    if (!drawing || !drawing->meter_ || !drawing->meter_->Spent(drawing->charged_)) return false;
    drawing->stopped_ = true;
    return true;
}

}  // namespace platform::gfx
