#pragma once
// Meters that stop a drawing after a number of checks rather than a time:
// for the tests of the cap on a picture's drawing (draw_meter.h).

#include <memory>

#include "platform/gfx/draw_meter.h"

// Says "spent" from the check after the first `checks`.
class SpentAfter : public platform::gfx::DrawMeter {
public:
    explicit SpentAfter(int checks) : left_(checks) {}
    bool Spent() override {
        if (left_ == 0) return true;
        --left_;
        return false;
    }

private:
    int left_;
};

// While it lives, every picture drawn on this thread is metered by a SpentAfter(checks).
inline platform::gfx::ScopedMeterSource MetersSpentAfter(int checks) {
    return platform::gfx::ScopedMeterSource([checks] { return std::make_unique<SpentAfter>(checks); });
}
