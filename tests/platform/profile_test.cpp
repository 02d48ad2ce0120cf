/*
 * Writes ints and strings into a profile under a temporary XDG_CONFIG_HOME, flushes it, then reads
 * them back through a second Profile. Defaults must come back for absent entries, and for an int
 * entry whose stored text is not a number; a non-ASCII string with CR LF must survive the round
 * trip.
 */
#include "platform/base/profile.h"

#include <gtest/gtest.h>

#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

TEST(Profile, KeepsSectionsOfIntsAndStringsWithDefaults) {
    TempDir dir;
    ScopedEnv configHome("XDG_CONFIG_HOME", dir.path().string());
    {
        platform::Profile profile;
        EXPECT_EQ(profile.GetProfileInt("kvl", "exprt_q", 400), 400);
        EXPECT_EQ(profile.GetProfileString("last_typebox_value", "typebox_value", "none"), "none");
        profile.WriteProfileInt("kvl", "exprt_q", 1500);
        profile.WriteProfileString("last_typebox_value", "typebox_value", "سلام\r\nدنیا");
        profile.WriteProfileString("vdr", "grid", "not a number");
        profile.Flush();
        EXPECT_EQ(profile.FileName(), (dir / "Kelvasha/Kelvasha.conf").string());
    }
    // Built after the first profile's scope has ended, so its values can only come from the file
    // that Flush wrote.
    platform::Profile reopened;
    EXPECT_EQ(reopened.GetProfileInt("kvl", "exprt_q", 400), 1500);
    EXPECT_EQ(reopened.GetProfileString("last_typebox_value", "typebox_value"), "سلام\r\nدنیا");
    EXPECT_EQ(reopened.GetProfileInt("vdr", "grid", 1), 1);
    // Entries are case-sensitive and sections separate.
    EXPECT_EQ(reopened.GetProfileInt("KVL", "exprt_q", 7), 7);
    EXPECT_EQ(reopened.GetProfileInt("vdr", "exprt_q", 8), 8);
}
