#include <gtest/gtest.h>

#include <QImage>

#include "glyphs/glyph_name_table.h"
#include "platform/base/utf.h"
#include "shaper/glyph_choice.h"
#include "shaper/pens.h"
#include "tests/support/kelvtool.h"
#include "tests/support/temp_dir.h"
#include "tools/standin_pen/art_files.h"
#include "tools/standin_pen/glyph_art.h"

namespace {

// Used both to choose the glyph files and as the text handed to the command.
constexpr const char* kWord = "سلام";
// Must match the --scale 0.1 passed to the command, or KeysOf would ask for other glyphs.
constexpr float kScale = 0.1f;
// Blank border, in pixels, that the command is expected to keep round the text.
constexpr int kMargin = 10;

// The letters and marks the pen sets for the text at the scale.
std::vector<int> KeysOf(const std::string& text, const shaper::Pen& pen = shaper::Pen01()) {
    WordList words;
    // Shapes the text at kScale, with the word gap for that scale.
    shaper::ShapeText(pen, {platform::ToUtf16(text), 0, 0, kScale, shaper::WordGapAt(kScale)}, words);
    std::vector<int> keys;
    for (const auto& word : words)
        for (const auto& l : word->m_letters) {
            // Letters that the pen cannot draw need no file.
            if (l->m_glyphKey == shaper::kNoGlyph) continue;
            keys.push_back(l->m_glyphKey);
            // A mark needs its own file only when it is drawn apart from its letter.
            if (l->m_hasMark && !l->m_noSeparateMark) keys.push_back(l->m_markKey);
        }
    return keys;
}

// A key listed twice just writes the same file again.
void WriteStandInGlyphs(const std::filesystem::path& folder, const std::vector<int>& keys) {
    for (int key : keys)
        WriteBytes(folder / (std::string(GlyphFileBaseName(key)) + ".emf"),
                   standin_pen::ArtToMetafile(standin_pen::DrawGlyph(key)));
}

// Counts dark pixels, those with a grey value below 128.
int BlackPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 128;
    return n;
}

TEST(KelvtoolSetText, SetsTheTextInBlackOnWhiteWithAMargin) {
    TempDir dir;
    WriteStandInGlyphs(dir.path(), KeysOf(kWord));
    const auto out = (dir / "text.png").string();
    auto result = Kelvtool("set-text --scale 0.1 " + Quoted(dir.path().string()) + " " + Quoted(out) + " " + kWord);
    ASSERT_EQ(result.exitCode, 0) << result.out;
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(out)));
    EXPECT_GT(image.width(), 4 * kMargin);
    // More than 2% of the pixels are dark; for a 200 by 100 image that means over 400.
    EXPECT_GT(BlackPixels(image), image.width() * image.height() / 50) << "the letters are drawn";
    // The margin stays white.
    const QImage inner = image.copy(kMargin - 1, kMargin - 1, image.width() - 2 * kMargin + 2,
                                    image.height() - 2 * kMargin + 2);
    EXPECT_EQ(BlackPixels(image), BlackPixels(inner));
}

TEST(KelvtoolSetText, SetsTheTextWithThePenNamed) {
    TempDir dir;
    const shaper::Pen* pen10 = shaper::FindPenNamed("10");
    ASSERT_NE(pen10, nullptr);
    // Only pen 10's files are written, so the same word fails under the default pen.
    WriteStandInGlyphs(dir.path(), KeysOf(kWord, *pen10));  // pen 01's glyph files are missing
    const std::string folder = Quoted(dir.path().string());
    const auto out = (dir / "text.png").string();
    EXPECT_EQ(Kelvtool("set-text --pen 10 " + folder + " " + Quoted(out) + " " + kWord).exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(out));
    // With the default pen, exit 1 shows that its glyph files are missing.
    EXPECT_EQ(Kelvtool("set-text " + folder + " " + Quoted(out) + " " + kWord).exitCode, 1);
}

// Characters that no pen draws are left out, as the canvas leaves them, and
// counted; the letters beside them are drawn as without them.
TEST(KelvtoolSetText, DrawsTheRestOfATextWithCharactersThePenCannotDraw) {
    TempDir dir;
    const std::string plain = "سلام من", quoted = "«سلام» من";
    // Glyph files are written for the plain text only, so the quoted run has nothing extra to
    // draw.
    WriteStandInGlyphs(dir.path(), KeysOf(plain));
    const std::string folder = Quoted(dir.path().string());
    const auto plainOut = (dir / "plain.png").string(), quotedOut = (dir / "quoted.png").string();
    ASSERT_EQ(Kelvtool("set-text " + folder + " " + Quoted(plainOut) + " " + Quoted(plain)).exitCode, 0);
    const auto result = Kelvtool("set-text " + folder + " " + Quoted(quotedOut) + " " + Quoted(quoted));
    ASSERT_EQ(result.exitCode, 0) << result.out;
    // The two guillemets are reported as a count, yet the exit is still 0.
    EXPECT_NE(result.out.find("cannot draw 2 characters"), std::string::npos) << result.out;
    QImage plainImage, quotedImage;
    ASSERT_TRUE(plainImage.load(QString::fromStdString(plainOut)));
    ASSERT_TRUE(quotedImage.load(QString::fromStdString(quotedOut)));
    // Pixel for pixel the same as the text without them.
    EXPECT_EQ(quotedImage, plainImage);
}

// Text in presentation forms, as PDF files give it, is set as its letters.
TEST(KelvtoolSetText, SetsPresentationFormsAsTheirLetters) {
    TempDir dir;
    WriteStandInGlyphs(dir.path(), KeysOf(kWord));
    const std::string folder = Quoted(dir.path().string());
    const auto lettersOut = (dir / "letters.png").string(), formsOut = (dir / "forms.png").string();
    ASSERT_EQ(Kelvtool("set-text " + folder + " " + Quoted(lettersOut) + " " + kWord).exitCode, 0);
    const auto result = Kelvtool("set-text " + folder + " " + Quoted(formsOut) + " " + Quoted("ﺳﻼﻡ"));
    ASSERT_EQ(result.exitCode, 0) << result.out;
    // Presentation forms draw nothing the pen lacks, so no message is printed.
    EXPECT_EQ(result.out, "");
    QImage letters, forms;
    ASSERT_TRUE(letters.load(QString::fromStdString(lettersOut)));
    ASSERT_TRUE(forms.load(QString::fromStdString(formsOut)));
    EXPECT_EQ(forms, letters);
}

TEST(KelvtoolSetText, RefusesWhatItCannotSet) {
    TempDir dir;
    WriteStandInGlyphs(dir.path(), KeysOf(kWord));
    const std::string folder = Quoted(dir.path().string()), out = Quoted((dir / "x.png").string());
    // Each case gives the arguments, the exit code expected and a word the output must contain.
    const struct {
        std::string args;
        int exitCode;
        const char* says;
    } cases[] = {
        {folder + " " + out, 2, "usage"},
        {"--scale 0 " + folder + " " + out + " " + kWord, 2, "usage"},
        {"--scale nan " + folder + " " + out + " " + kWord, 2, "usage"},
        {"--pen 02 " + folder + " " + out + " " + kWord, 2, "usage"},
        {"--size 1 " + folder + " " + out + " " + kWord, 2, "usage"},
        {"--scale 1e9 " + folder + " " + out + " " + kWord, 1, "too large"},
        {folder + " " + out + " ' '", 1, "no letter"},
        {folder + " " + out + " " + Quoted("کتاب"), 1, "glyph"},  // its glyph files are missing
        {Quoted((dir / "nowhere").string()) + " " + out + " " + kWord, 1, "glyph"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        auto result = Kelvtool("set-text " + c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.out;
        EXPECT_NE(result.out.find(c.says), std::string::npos) << result.out;
        // No refusal, usage or other, leaves an output file.
        EXPECT_FALSE(std::filesystem::exists(dir / "x.png"));
    }
}

}  // namespace
