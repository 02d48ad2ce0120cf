// Linked into the test executables that draw glyph pictures: the backstop of
// their drawings' bound reads a clock that stands still, so that what a test
// sees does not hang on how busy the machine is or how slow its sanitizers
// make it. The tests of the bound put clocks and meters of their own in
// place.

#include <gtest/gtest.h>

#include <optional>

#include "platform/gfx/draw_meter.h"
#include "tests/support/spent_meters.h"

namespace {

class StillDrawingClock : public ::testing::Environment {
public:
    void SetUp() override { scoped_.emplace(clock_); }
    void TearDown() override { scoped_.reset(); }

private:
    StillClock clock_;
    std::optional<platform::gfx::ScopedDrawClock> scoped_;
};

[[maybe_unused]] const auto* const kStill = ::testing::AddGlobalTestEnvironment(new StillDrawingClock);

}  // namespace
