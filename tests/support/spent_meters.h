#pragma once
// Meters and clocks for the tests of a drawing's bound (draw_meter.h): a
// meter that stops a drawing after a number of checks, as a backstop
// tripping part way would, and clocks that run fast or stand still.

#include <chrono>
#include <memory>

#include "platform/gfx/draw_meter.h"

// Says "spent" from the check after the first `checks`, whatever is charged.
class SpentAfter : public platform::gfx::DrawMeter {
public:
    explicit SpentAfter(int checks) : left_(checks) {}
    bool Spent(double) override {
        if (left_ == 0) return true;
        --left_;
        return false;
    }

private:
    int left_;
};

// While it lives, every bounded drawing on this thread is metered by a SpentAfter(checks).
inline platform::gfx::ScopedMeterSource MetersSpentAfter(int checks) {
    return platform::gfx::ScopedMeterSource([checks](double) { return std::make_unique<SpentAfter>(checks); });
}

// A clock that stands still: no backstop ever trips by it.
class StillClock : public platform::gfx::DrawClock {
public:
    std::chrono::nanoseconds Now() override { return {}; }
};

// A clock that moves on `step` at every reading, as a busy machine's would
// seem to a drawing that reads it: slow enough that no drawing of the tests
// reaches the backstop by it, fast enough that any cap of a fraction of a
// second would be reached.
class BusyClock : public platform::gfx::DrawClock {
public:
    explicit BusyClock(std::chrono::nanoseconds step) : step_(step) {}
    std::chrono::nanoseconds Now() override { return now_ += step_; }

private:
    std::chrono::nanoseconds step_;
    std::chrono::nanoseconds now_{};
};
