#pragma once
// The checks of a glyph drawing made for a job: between shapes, and between
// the steps of a clip worked out on a device's pixels (DrawingStopped()).
// While a CheckedDrawing lives on a thread, the drawing there stops at its
// next check once its job is cancelled or its work passes the bound, read
// on a clock: the thread's CPU time, or in tests a fake clock that moves on
// at every check, so that where a drawing stops is the same on any machine.
// A drawing with no CheckedDrawing on its thread never stops.

#include <atomic>
#include <chrono>
#include <optional>

#include "platform/gfx/cancel_flag.h"

namespace platform::gfx {

// The work one drawing may take: 100 times what any plausible glyph file
// takes at 4,000 pixels, far beyond what a glyph needs.
inline constexpr std::chrono::nanoseconds kWorkBound = std::chrono::seconds(10);

// Where a drawing reads its work, at every check.
class WorkClock {
public:
    virtual ~WorkClock() = default;
    virtual std::chrono::nanoseconds Now() = 0;
};

// The CPU time of the thread that reads it. Reading it is a system call, so
// it is read anew only once kReadEvery has passed on a coarse wall clock,
// which costs next to nothing, since the last reading; the last reading is
// given in between. A thread's CPU time runs no faster than the wall clock:
// a reading is at most kReadEvery late, however far apart the checks lie.
class ThreadCpuClock : public WorkClock {
public:
    static constexpr std::chrono::milliseconds kReadEvery{20};
    std::chrono::nanoseconds Now() override;

private:
    std::chrono::nanoseconds last_{};
    std::optional<std::chrono::nanoseconds> lastRead_;  // on the wall clock
};

// While it lives, the drawing on this thread is checked against the job's
// flag and the work bound, counted from when it was made. One made while
// another lives checks its own drawing, and the outer one's again after it.
class CheckedDrawing {
public:
    CheckedDrawing(const CancelFlag& cancel, WorkClock& clock);
    ~CheckedDrawing();
    CheckedDrawing(const CheckedDrawing&) = delete;
    CheckedDrawing& operator=(const CheckedDrawing&) = delete;

    // Whether a check stopped the drawing, its job cancelled or its work past
    // the bound: what it drew is not the whole of it.
    bool Cancelled() const { return stop_ == Stop::Cancelled; }
    bool PastBound() const { return stop_ == Stop::PastBound; }

private:
    friend bool DrawingStopped();
    enum class Stop { None, Cancelled, PastBound };
    Stop Check();

    const CancelFlag& cancel_;
    WorkClock& clock_;
    std::chrono::nanoseconds start_;
    Stop stop_ = Stop::None;
    CheckedDrawing* outer_;
};

// Whether the drawing on this thread must stop here; once it says so it
// keeps saying so.
bool DrawingStopped();

}  // namespace platform::gfx
