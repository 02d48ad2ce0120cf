#pragma once
// Fake clocks for drawings checked against their job (draw_meter.h): the
// work they read is a count of their checks, so that where a drawing stops
// is the same on any machine, at any load, under any sanitizer.

#include <chrono>
#include <functional>

#include "platform/gfx/draw_meter.h"

// Moves on `step` at every reading; calls `atReading(n)` at the n-th (from 1).
class StepClock : public platform::gfx::WorkClock {
public:
    explicit StepClock(std::chrono::nanoseconds step, std::function<void(int)> atReading = {})
        : step_(step), atReading_(std::move(atReading)) {}
    std::chrono::nanoseconds Now() override {
        ++readings_;
        if (atReading_) atReading_(readings_);
        return step_ * readings_;
    }
    int Readings() const { return readings_; }

private:
    std::chrono::nanoseconds step_;
    std::function<void(int)> atReading_;
    int readings_ = 0;
};

// A clock that stands still: no drawing ever passes the bound by it.
inline StepClock StillClock() { return StepClock(std::chrono::nanoseconds(0)); }

// A step at which a drawing whose first reading is its start passes the
// work bound at its `reading`-th reading, and not before.
inline std::chrono::nanoseconds StepPastTheBoundAt(int reading) {
    return platform::gfx::kWorkBound / (reading - 1) + std::chrono::nanoseconds(1);
}
