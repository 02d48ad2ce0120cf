// The checks of a drawing made for a job: it stops once its job is cancelled
// or its work passes the bound, and stays stopped; the thread's CPU clock
// lags behind by little, whatever a step takes; and the files drawn coarser
// are named once.

#include <gtest/gtest.h>

#include <time.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "platform/gfx/coarser_notes.h"
#include "platform/gfx/draw_meter.h"
#include "tests/support/step_clock.h"

using namespace platform::gfx;
using namespace std::chrono_literals;

TEST(DrawMeter, ADrawingStopsOnceItsJobIsCancelledOrPastTheBoundAndStaysStopped) {
    EXPECT_FALSE(DrawingStopped()) << "no job on this thread: never";
    {
        CancelFlag cancel;
        StepClock clock = StillClock();
        const CheckedDrawing checked(cancel, clock);
        for (int i = 0; i < 100; ++i) ASSERT_FALSE(DrawingStopped());
        cancel.Cancel();
        EXPECT_TRUE(DrawingStopped());
        EXPECT_TRUE(checked.Cancelled());
        EXPECT_FALSE(checked.PastBound());
    }
    EXPECT_FALSE(DrawingStopped()) << "the job gone with its drawing";
    constexpr int kPastAt = 50;
    const CancelFlag never;
    StepClock clock(StepPastTheBoundAt(kPastAt));
    const CheckedDrawing checked(never, clock);
    int checks = 0;
    while (!DrawingStopped()) ++checks;
    EXPECT_EQ(checks, kPastAt - 2) << "the start and the checks within the bound read the clock first";
    EXPECT_TRUE(checked.PastBound());
    EXPECT_TRUE(DrawingStopped());
    EXPECT_EQ(clock.Readings(), kPastAt) << "stopped, it reads the clock no more";
}

TEST(DrawMeter, ADrawingWithinAnotherIsCheckedOnItsOwn) {
    CancelFlag outer, inner;
    StepClock clock = StillClock();
    const CheckedDrawing checkedOuter(outer, clock);
    {
        const CheckedDrawing checkedInner(inner, clock);
        outer.Cancel();
        EXPECT_FALSE(DrawingStopped());
        inner.Cancel();
        EXPECT_TRUE(DrawingStopped());
    }
    EXPECT_TRUE(DrawingStopped());
    EXPECT_TRUE(checkedOuter.Cancelled());
}

namespace {

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return 1e3 * double(t.tv_sec) + 1e-6 * double(t.tv_nsec);
}

}  // namespace

// However long one step between two checks takes, the check after it reads
// the time it took; checks close together read the system's clock seldom.
TEST(DrawMeter, TheThreadsCpuClockLagsBehindTheThreadByAtMostItsReadingInterval) {
    constexpr auto kStep = 3 * ThreadCpuClock::kReadEvery;
    ThreadCpuClock clock;
    const auto first = clock.Now();
    const double until = ThreadCpuMs() + double(kStep.count());
    while (ThreadCpuMs() < until) {
    }
    EXPECT_GE(clock.Now() - first, kStep) << "one long step, then a single check";

    constexpr int kChecks = 100'000;
    std::set<std::chrono::nanoseconds> readings;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kChecks; ++i) readings.insert(clock.Now());
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LE(readings.size(), size_t(took / ThreadCpuClock::kReadEvery) + 2) << kChecks << " checks in a row";
}

TEST(CoarserNotes, EachFileDrawnCoarserIsToldToTheListenersOfItsThreadAndNamedOnceOnStandardError) {
    testing::internal::CaptureStderr();
    std::vector<std::string> told;
    {
        const CoarserNotes notes;
        for (const char* source : {"first squares for standard error", "second squares for standard error",
                                   "first squares for standard error"})
            NoteDrawnCoarser(source);
        told = notes.Sources();
    }
    NoteDrawnCoarser("second squares for standard error");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, (std::vector<std::string>{"first squares for standard error", "second squares for standard error"}));
    auto count = [&](const std::string& text) {
        size_t n = 0;
        for (size_t at = err.find(text); at != std::string::npos; at = err.find(text, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("\n"), 2u) << err;
    const std::string said = ": 1 glyph file costs more to draw than a glyph may and is drawn coarser: ";
    EXPECT_EQ(count(said + "first squares"), 1u) << err;
    EXPECT_EQ(count(said + "second squares"), 1u) << err;
}
