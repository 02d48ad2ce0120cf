/*
 * Runs kelvtool's shape command and checks its text output. The output has one line per letter,
 * giving the word and letter index, the letter's code and glyph key, its placement and its mark,
 * and a last line with the pen position. The tests compare that output exactly for single letters
 * under each pen, and check options, escapes and reading from a file or standard input. They also
 * check that bad arguments give one line and exit 2, and that characters no pen draws are the only
 * ones with key -1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/kelvtool.h"
#include "tests/support/temp_dir.h"

using ::testing::HasSubstr;

TEST(KelvtoolShape, PrintsEveryLetterAndThePen) {
    auto result = Kelvtool("shape " + Quoted("\xd8\xba"));  // ghain
    ASSERT_EQ(result.exitCode, 0) << result.out;
    // The whole output is compared exactly, every number written as the command prints it.
    EXPECT_EQ(result.out,
              "W0 L0 code=1594 key=1 pos=4 x=464.29333 y=175.88 w=35.04 h=44.12 markKind=1 markKey=1710 "
              "markX=474.41333 markY=159.08 A=1 S=0 N=0 blanks=0 advance=0\n"
              "pen x=462.94 y=200\n");
}

TEST(KelvtoolShape, LaysTextOutWithPenTen) {
    // Pen 10 gives the same letter another key and other placement.
    auto result = Kelvtool("shape --pen 10 " + Quoted("\xd8\xba"));  // ghain
    ASSERT_EQ(result.exitCode, 0) << result.out;
    EXPECT_EQ(result.out,
              "W0 L0 code=1594 key=3001 pos=4 x=458.29333 y=182.64 w=35.04 h=27.359999 markKind=1 markKey=4263 "
              "markX=467.29333 markY=173.836 A=1 S=0 N=0 blanks=5 advance=0\n"
              "pen x=456.94 y=200\n");
}

TEST(KelvtoolShape, TakesScalePenBaselineAndEscapes) {
    // The backslash escape reaches the command unexpanded, and the command reads it as code 13.
    auto result = Kelvtool("shape --pen 01 --scale 0.09 --x 100 --y 50 " + Quoted("\\r"));
    ASSERT_EQ(result.exitCode, 0) << result.out;
    EXPECT_THAT(result.out, HasSubstr("W0 L0 code=13 key=5555 pos=4 x=1e+05 y=1e+05 "));
    EXPECT_THAT(result.out, HasSubstr(" blanks=3 "));
    // The pen line starts from the --x value given.
    EXPECT_THAT(result.out, ::testing::EndsWith("pen x=100 y=167\n"));
}

TEST(KelvtoolShape, RefusesBadArguments) {
    // Each argument list is a usage error: a missing text, two texts, a text given with
    // --text-file, a bad pen, a bad UTF-8 byte, or a scale that is not a positive finite number
    // within range.
    for (const std::string& args :
         {std::string("shape"), std::string("shape --pen 11 a"), std::string("shape --scale x a"),
          std::string("shape a b"), std::string("shape ") + Quoted("\xd8"), std::string("shape --scale nan a"),
          std::string("shape --scale inf a"), std::string("shape --scale -inf a"), std::string("shape --scale 1e39 a"),
          std::string("shape --scale 0 a"), std::string("shape --scale -0.04 a"), std::string("shape --text-file"),
          std::string("shape a --text-file x"), std::string("shape --text-file x b")}) {
        auto result = Kelvtool(args);
        EXPECT_EQ(result.exitCode, 2) << args;
        // Every refusal prints exactly one line.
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
    // The sentence is shaped with both pens.
    for (const char* pen : {"01", "10"}) {
        auto result = Kelvtool(std::string("shape --pen ") + pen + " " + Quoted(sentence));
        ASSERT_EQ(result.exitCode, 0) << result.out;
        // The number of lines is fixed for this sentence under either pen.
        EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 33) << result.out;
        // No letter of the sentence is left without a glyph.
        EXPECT_THAT(result.out, ::testing::Not(HasSubstr("key=-1"))) << pen;
    }
}

TEST(KelvtoolShape, ReadsTheTextFromAFileOrStandardInput) {
    // "ghain, line break, beh" as an argument with escapes, and in a file with
    // a bare line feed: both give the same letters.
    const std::string ghainBeh = "\xd8\xba\n\xd8\xa8";
    TempDir dir;
    WriteBytes(dir / "text.txt", std::vector<uint8_t>(ghainBeh.begin(), ghainBeh.end()));
    const auto expected = Kelvtool("shape " + Quoted("\xd8\xba\\r\\n\xd8\xa8"));
    ASSERT_EQ(expected.exitCode, 0) << expected.out;
    const std::string file = Quoted((dir / "text.txt").string());
    // A dash reads standard input, here fed by the shell.
    for (const std::string& args : {"shape --text-file " + file, "shape --text-file - < " + file}) {
        const auto result = Kelvtool(args);
        EXPECT_EQ(result.exitCode, 0) << args;
        EXPECT_EQ(result.out, expected.out) << args;
    }
    const auto missing = Kelvtool("shape --text-file " + Quoted((dir / "missing.txt").string()));
    EXPECT_EQ(missing.exitCode, 1);
    // The error names the file and gives the system's reason.
    EXPECT_THAT(missing.out, HasSubstr("missing.txt: No such file or directory"));
}

TEST(KelvtoolShape, HelpPrintsTheUsage) {
    // Both spellings exit 0 and print only the usage line.
    for (const char* option : {"--help", "-h"}) {
        auto result = Kelvtool(std::string("shape ") + option);
        EXPECT_EQ(result.exitCode, 0) << option;
        EXPECT_EQ(result.out,
                  "usage: kelvtool shape [--pen 01|10] [--scale S] [--x X] [--y Y] (TEXT | --text-file FILE|-)\n")
            << option;
    }
}

// «کتاب»؛ دفتر: the guillemets and the semicolon, which no pen draws, are the
// only letters without a glyph, with either pen.
TEST(KelvtoolShape, DrawsTheLettersBesideCharactersNoPenDraws) {
    const std::string text =
        "\xc2\xab\xda\xa9\xd8\xaa\xd8\xa7\xd8\xa8\xc2\xbb\xd8\x9b \xd8\xaf\xd9\x81\xd8\xaa\xd8\xb1";
    for (const char* pen : {"01", "10"}) {
        auto result = Kelvtool(std::string("shape --pen ") + pen + " " + Quoted(text));
        ASSERT_EQ(result.exitCode, 0) << result.out;
        std::istringstream lines(result.out);
        std::vector<std::string> keyless;
        for (std::string line; std::getline(lines, line);)
            if (line.find(" key=-1 ") != std::string::npos) keyless.push_back(line.substr(line.find("code=")));
        // In text order: the two guillemets, then the semicolon.
        EXPECT_THAT(keyless, ::testing::ElementsAre(HasSubstr("code=171 "), HasSubstr("code=187 "),
                                                    HasSubstr("code=1563 ")))
            << pen << "\n"
            << result.out;
    }
}

// Text in presentation forms, as PDF files give it, is laid out as its
// letters: «ﻛﺘﺎﺏ» as «كتاب».
TEST(KelvtoolShape, LaysPresentationFormsOutAsTheirLetters) {
    for (const char* pen : {"01", "10"}) {
        const auto letters = Kelvtool(std::string("shape --pen ") + pen + " " + Quoted("كتاب"));
        const auto forms = Kelvtool(std::string("shape --pen ") + pen + " " + Quoted("ﻛﺘﺎﺏ"));
        ASSERT_EQ(forms.exitCode, 0) << forms.out;
        // The output is identical to that for the plain letters, with no letter left without a
        // key.
        EXPECT_EQ(forms.out, letters.out) << pen;
        EXPECT_THAT(forms.out, ::testing::Not(HasSubstr("key=-1"))) << pen;
    }
}
