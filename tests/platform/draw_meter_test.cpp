// The checks of a drawing made for a job: it stops once its job is cancelled
// or its work passes the bound, and stays stopped; the thread's CPU clock is
// read anew once a little time has passed; and the files drawn coarser are
// named once.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/gfx/coarser_notes.h"
#include "platform/gfx/draw_meter.h"
#include "tests/support/step_clock.h"

using namespace platform::gfx;
using namespace std::chrono_literals;

// The first job is ended only by its cancel, and the test expects `PastBound` to stay false. The
// second is never cancelled, and its clock steps past the bound at reading `kPastAt`. This way
// each reason for stopping is seen on its own.
TEST(DrawMeter, ADrawingStopsOnceItsJobIsCancelledOrPastTheBoundAndStaysStopped) {
    EXPECT_FALSE(DrawingStopped()) << "no job on this thread: never";
    {
        CancelFlag cancel;
        StepClock clock = StillClock();
        const CheckedDrawing checked(cancel, clock);
        // A hundred checks before the cancel all pass, so checking alone never stops a drawing.
        for (int i = 0; i < 100; ++i) ASSERT_FALSE(DrawingStopped());
        cancel.Cancel();
        EXPECT_TRUE(DrawingStopped());
        EXPECT_TRUE(checked.Cancelled());
        EXPECT_FALSE(checked.PastBound());
    }
    // Once `checked` leaves its scope the thread reports not stopped again, as before any job: a
    // stopped state belongs to the drawing, not to the thread.
    EXPECT_FALSE(DrawingStopped()) << "the job gone with its drawing";
    constexpr int kPastAt = 50;
    const CancelFlag never;
    StepClock clock(StepPastTheBoundAt(kPastAt));
    const CheckedDrawing checked(never, clock);
    int checks = 0;
    while (!DrawingStopped()) ++checks;
    // With `kPastAt` 50 there are 50 readings: one at the start, 48 checks that pass, and the
    // 50th, which stops the drawing. So `checks` is 48.
    EXPECT_EQ(checks, kPastAt - 2) << "the start and the checks within the bound read the clock first";
    EXPECT_TRUE(checked.PastBound());
    EXPECT_TRUE(DrawingStopped());
    // The extra check above leaves the readings at 50, so a drawing already stopped answers
    // without reading the clock.
    EXPECT_EQ(clock.Readings(), kPastAt) << "stopped, it reads the clock no more";
}

TEST(DrawMeter, ADrawingWithinAnotherIsCheckedOnItsOwn) {
    CancelFlag outer, inner;
    StepClock clock = StillClock();
    const CheckedDrawing checkedOuter(outer, clock);
    {
        // While the inner drawing lives it is the one checked: the outer cancel goes unseen until
        // it ends, and then the outer drawing reports stopped.
        const CheckedDrawing checkedInner(inner, clock);
        outer.Cancel();
        EXPECT_FALSE(DrawingStopped());
        inner.Cancel();
        EXPECT_TRUE(DrawingStopped());
    }
    EXPECT_TRUE(DrawingStopped());
    EXPECT_TRUE(checkedOuter.Cancelled());
}

// Checks far apart, each after a long uninterruptible step, see the work
// done at once; checks close together share a reading.
TEST(DrawMeter, TheThreadsCpuClockIsReadAnewOnceALittleTimeHasPassedHoweverFewTheChecks) {
    // Spins on the steady clock instead of sleeping, so the thread really spends the CPU time its
    // CPU clock is meant to count.
    const auto burn = [](std::chrono::nanoseconds wall) {
        const auto until = std::chrono::steady_clock::now() + wall;
        while (std::chrono::steady_clock::now() < until) {
        }
    };
    ThreadCpuClock clock;
    const auto start = std::chrono::steady_clock::now();
    const auto first = clock.Now();
    const auto again = clock.Now();
    // The reads are only compared when both fell within half of `kReadEvery` of wall time, so a
    // slow or preempted run cannot fail here.
    if (std::chrono::steady_clock::now() - start < ThreadCpuClock::kReadEvery / 2) {
        EXPECT_EQ(again, first) << "read moments ago";
    }
    // Spending twice `kReadEvery` puts the next `Now` past the reading interval, so it must read
    // the clock again and see more CPU time.
    burn(2 * ThreadCpuClock::kReadEvery);
    EXPECT_GT(clock.Now(), first) << "the next check";
}

TEST(CoarserNotes, EachFileDrawnCoarserIsToldToTheListenersOfItsThreadAndNamedOnceOnStandardError) {
    testing::internal::CaptureStderr();
    std::vector<std::string> told;
    {
        const CoarserNotes notes;
        // The first source is noted twice, and `Sources` is expected to list it once, in the order
        // first noted.
        for (const char* source : {"first squares for standard error", "second squares for standard error",
                                   "first squares for standard error"})
            NoteDrawnCoarser(source);
        told = notes.Sources();
    }
    // This source was already noted while the listener lived; noted again after it is gone, it
    // must not be written a second time. Standard error therefore holds two lines in all.
    NoteDrawnCoarser("second squares for standard error");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, (std::vector<std::string>{"first squares for standard error", "second squares for standard error"}));
    auto count = [&](const std::string& text) {
        size_t n = 0;
        // Restarts the search one past each match, so overlapping matches are counted too.
        for (size_t at = err.find(text); at != std::string::npos; at = err.find(text, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("\n"), 2u) << err;
    const std::string said = ": 1 glyph file costs more to draw than a glyph may and is drawn coarser: ";
    EXPECT_EQ(count(said + "first squares"), 1u) << err;
    EXPECT_EQ(count(said + "second squares"), 1u) << err;
}
