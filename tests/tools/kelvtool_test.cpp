#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "document/kelv_file.h"
#include "platform/base/archive.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

using ::testing::HasSubstr;

namespace {

CommandResult Kelvtool(const std::string& args) { return RunCommand(std::string(KELVTOOL_PATH) + " " + args + " 2>&1"); }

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
    auto ar = platform::Archive::ForStoring();
    StoreWordList(ar, words);
    return ar.Bytes();
}

}  // namespace

TEST(KelvtoolDump, PrintsOneLinePerLetterWithEveryFieldInRecordOrder) {
    TempDir dir;
    WriteBytes(dir / "a.kelv", SampleDocument());
    auto result = Kelvtool("dump " + Quoted((dir / "a.kelv").string()));
    ASSERT_EQ(result.exitCode, 0) << result.out;
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = result.out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(result.out.substr(start, end - start));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_THAT(lines[0], ::testing::StartsWith("W0 L0 m_code=1576 m_glyphKey=10 m_reservedInt1=0 m_positionCode=0 "
                                                "m_indexInWord=-1 m_wordIndex=-1 m_x=0.1 m_y=0 "));
    EXPECT_THAT(lines[1], HasSubstr("W0 L1 m_code=1577 "));
    EXPECT_THAT(lines[1], HasSubstr(" m_deleted=1 "));
    EXPECT_THAT(lines[2], ::testing::StartsWith("W2 L0 "));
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
    bytes.resize(100);
    WriteBytes(dir / "cut.kelv", bytes);
    for (const std::string& file : {std::string("cut.kelv"), std::string("missing.kelv")}) {
        auto result = Kelvtool("dump " + Quoted((dir / file).string()));
        EXPECT_EQ(result.exitCode, 1) << file;
        EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1) << result.out;
    }
}

TEST(KelvtoolResave, GivesAByteIdenticalFile) {
    TempDir dir;
    WriteBytes(dir / "in.kelv", SampleDocument());
    auto result = Kelvtool("resave " + Quoted((dir / "in.kelv").string()) + " " + Quoted((dir / "out.kelv").string()));
    ASSERT_EQ(result.exitCode, 0) << result.out;
    EXPECT_EQ(ReadBytes(dir / "out.kelv"), ReadBytes(dir / "in.kelv"));
}

TEST(KelvtoolShape, PrintsEveryLetterAndThePen) {
    auto result = Kelvtool("shape " + Quoted("\xd8\xba"));  // ghain
    ASSERT_EQ(result.exitCode, 0) << result.out;
    EXPECT_EQ(result.out,
              "W0 L0 code=1594 key=1 pos=4 x=464.29333 y=175.88 w=35.04 h=44.12 markKind=1 markKey=1710 "
              "markX=474.41333 markY=159.08 A=1 S=0 N=0 blanks=0 advance=0\n"
              "pen x=462.94 y=200\n");
}

TEST(KelvtoolShape, TakesScalePenBaselineAndEscapes) {
    auto result = Kelvtool("shape --pen 01 --scale 0.09 --x 100 --y 50 " + Quoted("\\r"));
    ASSERT_EQ(result.exitCode, 0) << result.out;
    EXPECT_THAT(result.out, HasSubstr("W0 L0 code=13 key=5555 pos=4 x=1e+05 y=1e+05 "));
    EXPECT_THAT(result.out, HasSubstr(" blanks=3 "));
    EXPECT_THAT(result.out, ::testing::EndsWith("pen x=100 y=167\n"));
}

TEST(KelvtoolShape, RefusesBadArguments) {
    for (const std::string& args : {std::string("shape"), std::string("shape --pen 10 a"),
                                    std::string("shape --scale x a"), std::string("shape a b"),
                                    std::string("shape ") + Quoted("\xd8")}) {
        auto result = Kelvtool(args);
        EXPECT_EQ(result.exitCode, 2) << args;
        EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1) << result.out;
    }
}

TEST(KelvtoolShape, GivesEveryLetterOfASentenceAKey) {
    // "Every morning the teacher puts the book on the table in the room."
    const std::string sentence =
        "\xd9\x85\xd8\xb9\xd9\x84\xd9\x85 \xd9\x87\xd8\xb1 \xd8\xb5\xd8\xa8\xd8\xad "
        "\xda\xa9\xd8\xaa\xd8\xa7\xd8\xa8 \xd8\xb1\xd8\xa7 \xd8\xb1\xd9\x88\xdb\x8c "
        "\xd9\x85\xdb\x8c\xd8\xb2 \xd8\xa7\xd8\xaa\xd8\xa7\xd9\x82 \xd9\x85\xdb\x8c\xe2\x80\x8c"
        "\xda\xaf\xd8\xb0\xd8\xa7\xd8\xb1\xd8\xaf";
    auto result = Kelvtool("shape " + Quoted(sentence));
    ASSERT_EQ(result.exitCode, 0) << result.out;
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 33) << result.out;
    EXPECT_THAT(result.out, ::testing::Not(HasSubstr("key=-1")));
}
