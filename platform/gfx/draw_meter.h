#pragma once
// The drawing of one glyph picture meters itself as it goes, so that no
// picture holds the drawing thread past a fixed cap, whatever its work and
// however the drawing-cost model (draw_cost.h) judges it. The drawing asks
// DrawingStopped() between shapes and between the steps of setting a clip,
// and stops at the first check past the cap: what it drew stays, and nothing
// more is drawn (a shape whose clip was left half worked out is not drawn).

#include <chrono>
#include <functional>
#include <memory>

namespace platform::gfx {

// The thread CPU time the drawing of one picture may take, its cost model's
// decisions included: a zoom step over six glyphs cut short settles within
// about a second, while the costliest glyph that draws whole takes a few
// tens of milliseconds.
inline constexpr std::chrono::nanoseconds kPictureDrawCap = std::chrono::milliseconds(150);

class DrawMeter {
public:
    virtual ~DrawMeter() = default;
    // Whether the drawing has passed its cap; once it has, it keeps saying so.
    virtual bool Spent() = 0;
};

// The CPU time of the thread that made it, since it was made, against a cap.
// The thread's clock is a system call; it is read only once the wall clock
// (a cheap, coarse one) has moved on by what is left of the cap, since a
// thread's CPU time grows no faster than that.
class ThreadCpuMeter : public DrawMeter {
public:
    explicit ThreadCpuMeter(std::chrono::nanoseconds cap = kPictureDrawCap);
    bool Spent() override;

private:
    std::chrono::nanoseconds cap_;
    std::chrono::nanoseconds cpuAtStart_;
    std::chrono::nanoseconds cpuUsed_{0};  // at the last reading of the thread's clock
    std::chrono::nanoseconds wallAtRead_;  // the coarse wall clock then
    bool spent_ = false;
};

// What makes the meter of each picture drawn on this thread: a
// ThreadCpuMeter against kPictureDrawCap, or, while a ScopedMeterSource
// lives on the thread, what it makes (tests meter checks, not time).
using MeterSource = std::function<std::unique_ptr<DrawMeter>()>;

class ScopedMeterSource {
public:
    explicit ScopedMeterSource(MeterSource source);
    ~ScopedMeterSource();
    ScopedMeterSource(const ScopedMeterSource&) = delete;
    ScopedMeterSource& operator=(const ScopedMeterSource&) = delete;

private:
    MeterSource previous_;
};

// The drawing of one picture on this thread, metered while this lives by a
// meter from the thread's source; DrawingStopped() asks it. One made while
// another lives meters its own picture, and the outer one again after it.
class MeteredDrawing {
public:
    MeteredDrawing();
    ~MeteredDrawing();
    MeteredDrawing(const MeteredDrawing&) = delete;
    MeteredDrawing& operator=(const MeteredDrawing&) = delete;
    // Whether a check found the meter spent, so that the drawing stopped
    // with something left undrawn.
    bool CutShort() const { return cutShort_; }

private:
    friend bool DrawingStopped();
    std::unique_ptr<DrawMeter> meter_;
    MeteredDrawing* outer_;
    bool cutShort_ = false;
};

// Whether the picture being drawn on this thread has passed its cap, so that
// its drawing stops here; false while no drawing is metered.
bool DrawingStopped();

}  // namespace platform::gfx
