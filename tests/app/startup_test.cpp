/*
 * Checks what a start does through ShellTest: the count stored under kvl/launch_count, which opens
 * a blank document from 3 upward; a document named on the command line, opened from its raw bytes;
 * an open that fails, reported through the scripted UI while the program runs on; and the pen-10
 * flag, which follows whether a folder exists under the drive root.
 */
#include <climits>
#include <filesystem>

#include "glyphs/glyph_catalogue.h"
#include "platform/base/document_base.h"
#include "tests/app/shell_fixture.h"

using StartUp = ShellTest;

TEST_F(StartUp, TheFirstTwoStartsOpenNoDocumentAndEveryStartIsCounted) {
    // Fresh settings make the first start write 2, and each start writes one more, so starts three
    // and four read 3 and 4 and open a blank document.
    const size_t expectedDocuments[] = {0, 0, 1, 1};
    for (int start = 0; start < 4; ++start) {
        ASSERT_TRUE(Start()) << "start " << start + 1;
        EXPECT_EQ(DocumentCount(), expectedDocuments[start]) << "start " << start + 1;
        EXPECT_EQ(Settings().GetProfileInt("kvl", "launch_count", 0), start + 2);
        EXPECT_TRUE(Frame().isMaximized());
        EXPECT_EQ(Settings().GetProfileInt("Workspace", "ApplicationLook", 0), 210);
        Stop();
    }
}

TEST_F(StartUp, StoredCountsBelowThreeOpenNothingAndTheLargestCountStays) {
    const struct {
        int stored;
        size_t documents;
        int written;
    } cases[] = {{-5, 0, -4}, {0, 0, 1}, {2, 0, 3}, {3, 1, 4}, {INT_MAX, 1, INT_MAX}};
    for (const auto& c : cases) {
        {
            // Scoped so this Profile is gone before Start opens the same file.
            platform::Profile settings(SettingsFile());
            settings.WriteProfileInt("kvl", "launch_count", c.stored);
        }
        ASSERT_TRUE(Start());
        EXPECT_EQ(DocumentCount(), c.documents) << c.stored;
        EXPECT_EQ(Settings().GetProfileInt("kvl", "launch_count", 0), c.written) << c.stored;
        Stop();
    }
}

TEST_F(StartUp, ADocumentOnTheCommandLineOpensAtTheFirstStart) {
    std::filesystem::path file = dir / "piece.kelv";
    WriteBytes(file, {});
    ASSERT_TRUE(Start({"kelvasha", QString::fromStdString(file.string())}));
    ASSERT_EQ(DocumentCount(), 1u);
    EXPECT_EQ(Frame().GetActiveChild()->windowTitle(), "piece.kelv");
    EXPECT_EQ(Settings().GetProfileInt("kvl", "launch_count", 0), 2);
}

TEST_F(StartUp, ACommandLineFileNameIsOpenedByItsBytes) {
    // Not valid UTF-8; decoded, it would name the file of two replacement characters beside it.
    const std::string name = "\xff\xfe.kelv", decoded = "\xef\xbf\xbd\xef\xbf\xbd.kelv";
    WriteBytes(dir / name, {});
    WriteBytes(dir / decoded, {1, 2, 3});  // damaged: opening it would fail
    ASSERT_TRUE(StartWithBytes({"kelvasha", (dir / name).string()}));
    ASSERT_EQ(DocumentCount(), 1u);
    EXPECT_EQ(Frame().GetActiveDocument()->GetPathName(), dir / name);
    // No error shows that the empty byte-named file was opened, not the damaged decoded one.
    EXPECT_TRUE(ui.errors.empty());
}

TEST_F(StartUp, ADocumentThatFailsToOpenIsReportedAndTheProgramRunsOn) {
    const std::string missing = (dir / "missing.kelv").string();
    ASSERT_TRUE(Start({"kelvasha", QString::fromStdString(missing)}));
    const std::string reason = "cannot open " + missing + ": No such file or directory";
    EXPECT_EQ(ui.errors, (std::vector<std::string>{"Failed to open document.\n" + reason}));
    EXPECT_EQ(DocumentCount(), 0u);
    EXPECT_TRUE(Frame().isMaximized());
    EXPECT_EQ(Settings().GetProfileInt("kvl", "launch_count", 0), 2);
}

TEST_F(StartUp, PenTenIsAvailableWhenItsFolderExists) {
    ASSERT_TRUE(Start());
    EXPECT_FALSE(Frame().Catalogue().m_bPen10Available);
    Stop();
    // Makes both folder levels under the drive root that the second start looks at.
    std::filesystem::create_directories(dir / "Dalvek" / "font010");
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Frame().Catalogue().m_bPen10Available);
}
