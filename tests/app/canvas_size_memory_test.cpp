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
    platform::Profile nextRun(settings);
    CanvasSizeMemory next;
    next.Read(nextRun);
    EXPECT_EQ(next.m_firstLaunchSize, (platform::Size{800, 600}));
}

}  // namespace
