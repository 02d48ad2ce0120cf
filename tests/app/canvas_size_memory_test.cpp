/*
 * Checks that CanvasSizeMemory reads 1 by 1 when nothing is stored, and that a written size
 * survives a flush into a fresh profile. A stored side longer than 32768 is cut to 32768, while
 * zero and negative sides are read as they are.
 */
#include "app/canvas_size_memory.h"

#include <gtest/gtest.h>

#include "platform/base/profile.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(CanvasSizeMemory, IsUnknownUntilAViewMeasuresOneAndThenLastsAcrossRuns) {
    TempDir dir;
    const std::string settings = (dir / "settings.ini").string();
    platform::Profile profile(settings);
    CanvasSizeMemory memory;
    memory.Read(profile);
    EXPECT_EQ(memory.m_firstLaunchSize, (platform::Size{1, 1}));

    memory.Write(profile, {800, 600});
    EXPECT_EQ(memory.m_firstLaunchSize, (platform::Size{800, 600}));
    profile.Flush();
    // A second Profile on the same file plays the part of the program's next run.
    platform::Profile nextRun(settings);
    CanvasSizeMemory next;
    next.Read(nextRun);
    EXPECT_EQ(next.m_firstLaunchSize, (platform::Size{800, 600}));
}

TEST(CanvasSizeMemory, AStoredSideLongerThanAnyCanvasIsCutToTheLongest) {
    TempDir dir;
    const struct {
        int storedWidth, storedHeight;
        platform::Size read;
    } cases[] = {
        {2147483647, 2147483647, {32768, 32768}},
        {2147483601, 600, {32768, 600}},
        {800, 2147483641, {800, 32768}},
        {32768, 32769, {32768, 32768}},
        {800, 600, {800, 600}},
        {-5, 0, {-5, 0}},  // unusable sizes stay as they are: the view measures its own
    };
    for (const auto& c : cases) {
        // Each case opens a new Profile on the same file and overwrites both keys, so earlier
        // cases leave nothing behind.
        platform::Profile profile((dir / "settings.ini").string());
        profile.WriteProfileInt("vdr", "first_launch_width", c.storedWidth);
        profile.WriteProfileInt("vdr", "first_launch_height", c.storedHeight);
        CanvasSizeMemory memory;
        memory.Read(profile);
        EXPECT_EQ(memory.m_firstLaunchSize, c.read) << c.storedWidth << " by " << c.storedHeight;
    }
}

}  // namespace
