// Linked into the test executables that draw glyph pictures: their drawing
// is never stopped by the clock, so that what a test sees does not hang on
// how busy the machine is. The tests of the cap put meters of their own in
// place (ScopedMeterSource), which count checks instead of time.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/gfx/draw_meter.h"

namespace {

class NeverSpent : public platform::gfx::DrawMeter {
public:
    bool Spent() override { return false; }
};

class UnmeteredDrawing : public ::testing::Environment {
public:
    void SetUp() override { source_.emplace([] { return std::make_unique<NeverSpent>(); }); }
    void TearDown() override { source_.reset(); }

private:
    std::optional<platform::gfx::ScopedMeterSource> source_;
};

[[maybe_unused]] const auto* const kUnmetered = ::testing::AddGlobalTestEnvironment(new UnmeteredDrawing);

}  // namespace
