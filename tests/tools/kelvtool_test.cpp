/*
 * Checks kelvtool's dump and resave commands on a small document built in memory and saved with
 * SaveWordList. Dump is checked for its field names and order and for one error line on a cut,
 * missing or non-regular file. Resave is checked for writing back the same bytes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "document/kelv_file.h"
#include "tests/support/kelvtool.h"
#include "tests/support/temp_dir.h"

using ::testing::HasSubstr;

namespace {


// Three words with 2, 0 and 1 letters. Letter i gets code 0x0628 + i, glyph key 10 + i and fixed
// metrics, and only the second letter of a word is marked deleted.
std::vector<uint8_t> SampleDocument() {
    WordList words;
    for (int pieceLetters : {2, 0, 1}) {
        auto word = std::make_unique<Word>();
        for (int i = 0; i < pieceLetters; ++i) {
            auto letter = std::make_unique<Letters>();
            letter->m_code = 0x0628 + i;
            letter->m_glyphKey = 10 + i;
            letter->m_x = 0.1f;
            letter->m_deleted = i == 1;
            letter->m_metrics = {12.5f, 3, -1, 0, 0.04f, 2};
            word->m_letters.push_back(std::move(letter));
        }
        words.push_back(std::move(word));
    }
    // Returns the bytes written for the list.
    return SaveWordList(words);
}

}  // namespace

TEST(KelvtoolDump, PrintsOneLinePerLetterWithEveryFieldInRecordOrder) {
    TempDir dir;
    WriteBytes(dir / "a.kelv", SampleDocument());
    auto result = Kelvtool("dump " + Quoted((dir / "a.kelv").string()));
    ASSERT_EQ(result.exitCode, 0) << result.out;
    std::vector<std::string> lines;
    // Keeps only lines ended by a line feed.
    for (size_t start = 0, end; (end = result.out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(result.out.substr(start, end - start));
    // Two letters of W0, the empty W1 and the one letter of W2.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_THAT(lines[0], ::testing::StartsWith("W0 L0 m_code=1576 m_glyphKey=10 m_reservedInt1=0 m_positionCode=0 "
                                                "m_indexInWord=-1 m_wordIndex=-1 m_x=0.1 m_y=0 "));
    EXPECT_THAT(lines[1], HasSubstr("W0 L1 m_code=1577 "));
    EXPECT_THAT(lines[1], HasSubstr(" m_deleted=1 "));
    EXPECT_EQ(lines[2], "W1 letters=0") << "a piece without letters is shown";
    EXPECT_THAT(lines[3], ::testing::StartsWith("W2 L0 "));
    EXPECT_THAT(lines[0], ::testing::EndsWith(" m_savedFlag=1 m_reservedFlag4=0 m_savedMetrics.boxWidth=12.5 "
                                              "m_savedMetrics.boxHeight=3 m_savedMetrics.entryDx=-1 "
                                              "m_savedMetrics.entryDy=0 m_savedMetrics.exitX=0.04 "
                                              "m_savedMetrics.exitY=2"));
    // 46 items, each as name=value.
    EXPECT_EQ(std::count(lines[0].begin(), lines[0].end(), '='), 46);
}

TEST(KelvtoolDump, DamagedFileGivesOneLineAndExitOne) {
    TempDir dir;
    auto bytes = SampleDocument();
    // Cut to 100 bytes, which is too short for the letter records.
    bytes.resize(100);
    WriteBytes(dir / "cut.kelv", bytes);
    const std::string cut = (dir / "cut.kelv").string(), missing = (dir / "missing.kelv").string();
    struct Case {
        std::string file;
        std::string line;
    };
    const Case cases[] = {
        {cut, "kelvtool: " + cut + ": damaged document: letter count 2 exceeds the data left at byte offset 8\n"},
        {missing, "kelvtool: cannot open " + missing + ": No such file or directory\n"},
        {"/dev/zero", "kelvtool: cannot read /dev/zero: not a regular file\n"},
    };
    for (const Case& c : cases) {
        auto result = Kelvtool("dump " + Quoted(c.file));
        EXPECT_EQ(result.exitCode, 1) << c.file;
        EXPECT_EQ(result.out, c.line);
    }
}

TEST(KelvtoolResave, GivesAByteIdenticalFile) {
    TempDir dir;
    WriteBytes(dir / "in.kelv", SampleDocument());
    auto result = Kelvtool("resave " + Quoted((dir / "in.kelv").string()) + " " + Quoted((dir / "out.kelv").string()));
    ASSERT_EQ(result.exitCode, 0) << result.out;
    // The file written back has exactly the bytes of the input.
    EXPECT_EQ(ReadBytes(dir / "out.kelv"), ReadBytes(dir / "in.kelv"));
}
