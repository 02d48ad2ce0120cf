#pragma once
// The drawing of one glyph picture counts its work as it goes, in the cost
// model's cells (draw_model.h): each shape as it is handed to Qt, the mask
// pixels its clips work, the segments cut from it. Past its bound, the
// drawing stops at the next check (DrawingStopped(), asked between shapes,
// between the steps of a clip and between the runs of a long stroke), and
// whoever drew it throws what it drew away and draws the picture again,
// whole, at a coarser share of the resolution. The count decides, not the
// clock, so the same file on the same destination gives the same pixels on
// any machine at any load.
//
// A backstop of CPU time, far above what any counted drawing takes, stops
// what the count misses; it too ends in a coarser drawing, never one in
// part.

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>

namespace platform::gfx {

// The thread CPU time one drawing of a picture may take whatever its count:
// several times what the costliest drawing its count allows takes (a
// glyph's bound at the largest destinations, see glyph_bound.h).
inline constexpr std::chrono::nanoseconds kBackstopCpu = std::chrono::seconds(4);

// Where a drawing's backstop reads the time: the thread's CPU clock, or
// while a ScopedDrawClock lives on the thread, the clock it names (tests
// draw under a busy clock and a quiet one).
class DrawClock {
public:
    virtual ~DrawClock() = default;
    virtual std::chrono::nanoseconds Now() = 0;
};

class ScopedDrawClock {
public:
    explicit ScopedDrawClock(DrawClock& clock);
    ~ScopedDrawClock();
    ScopedDrawClock(const ScopedDrawClock&) = delete;
    ScopedDrawClock& operator=(const ScopedDrawClock&) = delete;

private:
    DrawClock* previous_;
};

// The thread's CPU time, or the clock a ScopedDrawClock names.
std::chrono::nanoseconds DrawClockNow();

// Whether a drawing charged so far must stop.
class DrawMeter {
public:
    virtual ~DrawMeter() = default;
    // Asked at every check with the cells charged so far; once it says yes
    // it keeps saying so.
    virtual bool Spent(double charged) = 0;
};

// Past `bound` cells, or past the backstop on the drawing clock. The
// thread's CPU clock is a system call: it is read only every
// kChecksPerClockReading checks.
class CountedMeter : public DrawMeter {
public:
    explicit CountedMeter(double bound, std::chrono::nanoseconds backstop = kBackstopCpu);
    bool Spent(double charged) override;
    static constexpr int kChecksPerClockReading = 16;

private:
    double bound_;
    std::chrono::nanoseconds backstop_;
    std::chrono::nanoseconds start_;
    int checksToReading_ = 0;
    bool spent_ = false;
};

// What makes the meter of each bounded drawing on this thread from its
// bound: a CountedMeter, or, while a ScopedMeterSource lives on the thread,
// what it makes (tests stop drawings by their own rule).
using MeterSource = std::function<std::unique_ptr<DrawMeter>(double bound)>;

class ScopedMeterSource {
public:
    explicit ScopedMeterSource(MeterSource source);
    ~ScopedMeterSource();
    ScopedMeterSource(const ScopedMeterSource&) = delete;
    ScopedMeterSource& operator=(const ScopedMeterSource&) = delete;

private:
    MeterSource previous_;
};

// The drawing of one picture on this thread, charged and checked while this
// lives. One made while another lives meters its own picture, and the outer
// one again after it. An unbounded one counts and never stops.
class MeteredDrawing {
public:
    explicit MeteredDrawing(double bound);
    static MeteredDrawing Unbounded() { return MeteredDrawing(HUGE_VAL); }
    ~MeteredDrawing();
    MeteredDrawing(const MeteredDrawing&) = delete;
    MeteredDrawing& operator=(const MeteredDrawing&) = delete;
    // Whether a check found the drawing past its bound, so that it stopped
    // with something left undrawn.
    bool Stopped() const { return stopped_; }
    double Charged() const { return charged_; }

private:
    friend bool DrawingStopped();
    friend void ChargeDrawing(double cells);
    std::unique_ptr<DrawMeter> meter_;
    MeteredDrawing* outer_;
    double charged_ = 0;
    bool stopped_ = false;
};

// Whether a drawing is metered on this thread, so that its work is worth counting.
bool DrawingMetered();
// Adds `cells` of work to the picture being drawn on this thread.
void ChargeDrawing(double cells);
// Whether the picture being drawn on this thread has passed its bound, so
// that its drawing stops here; false while no drawing is metered.
bool DrawingStopped();

}  // namespace platform::gfx
