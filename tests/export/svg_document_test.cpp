/*
 * Checks the SVG export: each exported letter's outline piece, found by its glyph name in the
 * glyph set's path text, becomes a path element with the letter's translate and scale, and a
 * separate mark follows its letter at its own place and scale. Numbers must come out byte for byte
 * the same under a comma-decimal locale. A path text that cannot be read makes its error the
 * result.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "export/svg_document.h"
#include "glyphs/path_pieces.h"
#include "tests/export/export_fixture.h"

using exporter::BuildSvgDocument;
using exporter::LetterChoice;

namespace {

// Keys the fixture names; 999 and 5555 used below have no name.
constexpr int kAbe1 = 10;
constexpr int kAbe10 = 19;
constexpr int kMark = 1;
// Written unchanged as the document's width and height.
constexpr platform::Size kCanvas{1400, 800};

// Its length, 111 bytes, is checked too, so a stray space in the builder shows.
constexpr std::string_view kEmptyDocument =
    "<svg xmlns = 'http://www.w3.org/2000/svg' width = '1400' height = '800'>\n"
    "<g transform = \"scale(1)\" ></g>\n</svg>";

// The element of a piece at a transform, as the document holds it.
std::string Element(std::string_view piece, std::string_view transform) {
    // Pieces begin with a space, which gives the double space after the fill attribute; the
    // transform ends with a space before its closing quote.
    return " <path fill=\"#000000\" " + std::string(piece) + " transform=\"" + std::string(transform) + " \"></path>";
}

std::string Document(std::string_view body) {
    std::string document(kEmptyDocument);
    // Inserting before the first "</g>" puts the elements inside the single group, in the order
    // given.
    return document.insert(document.find("</g>"), body);
}

class SvgDocument : public ::testing::Test {
protected:
    SvgDocument() {
        // Each name opens with a quote, matching the quote after name= in the path text. The text
        // lists abe_10 before abe_1, so finding abe_1 needs the name to stand whole.
        glyphs.names = {{kAbe1, "\"abe_1"}, {kAbe10, "\"abe_10"}, {kMark, "\"aain_1"}};
        glyphs.pathText = "<glyph name=\"abe_10\" d=\"M5 5 z \"/><glyph name=\"abe_1\" d=\"M0 0 L100 0 L100 50 z \"/>"
                          "<glyph name=\"aain_1\" d=\"M1 2 z \"/>";
    }
    TestGlyphs glyphs;
};

// Gives a comma as the decimal separator wherever the program could take it from.
class GermanNumbers {
public:
    // The global C++ locale is set before the C locale, so stream and printf-style formatting both
    // see a comma; the locale takes ownership of the new facet.
    GermanNumbers() : oldGlobal_(std::locale::global(std::locale(std::locale::classic(), new Comma))) {
        std::setlocale(LC_ALL, "de_DE.UTF-8");
    }
    ~GermanNumbers() {
        // Undoes both settings in the reverse order.
        std::setlocale(LC_ALL, "C");
        std::locale::global(oldGlobal_);
    }

private:
    // Comma decimal, dot thousands and groups of three, so 1234567.5 would read 1.234.567,5 to
    // formatting that used the global locale.
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    std::locale oldGlobal_;
};

}  // namespace

TEST_F(SvgDocument, AnEmptyCompositionGivesTheBareDocumentOfTheCanvasSize) {
    const std::string svg = *BuildSvgDocument({}, LetterChoice::Undeleted, kCanvas, glyphs);
    EXPECT_EQ(svg, kEmptyDocument);
    EXPECT_EQ(svg.size(), 111u);
    // The canvas size is written as given, even a negative width.
    EXPECT_EQ(*BuildSvgDocument({}, LetterChoice::Undeleted, {-5, 12345}, glyphs),
              "<svg xmlns = 'http://www.w3.org/2000/svg' width = '-5' height = '12345'>\n"
              "<g transform = \"scale(1)\" ></g>\n</svg>");
}

TEST_F(SvgDocument, OneLetterIsItsPiecePlacedAtItsCornerAndScaled) {
    const WordList words = MakeWords({{.key = kAbe1, .x = 512.5f, .y = 200}});
    // Coordinates and scale print with six decimals; 0.04 is the scale MakeLetter gives every
    // letter.
    const std::string element =
        " <path fill=\"#000000\"  d=\"M0 0 L100 0 L100 50 z \" transform=\"translate(512.500000, 200.000000) "
        "scale(0.040000) \"></path>";
    EXPECT_EQ(element.size(), 120u);
    EXPECT_EQ(*BuildSvgDocument(words, LetterChoice::Undeleted, kCanvas, glyphs), Document(element));
}

TEST_F(SvgDocument, TheBytesAreTheSameUnderAGermanLocale) {
    // -3.25 and 1234567 are exact in float, so the only differences a locale could make are a
    // comma decimal or a thousands separator.
    const WordList words = MakeWords({{.key = kAbe1, .x = -3.25f, .y = 1234567}});
    const std::string classic = *BuildSvgDocument(words, LetterChoice::Undeleted, {14000, 8000}, glyphs);
    EXPECT_NE(classic.find("translate(-3.250000, 1234567.000000) scale(0.040000)"), std::string::npos) << classic;
    // Lives to the end of the test and restores both locales there.
    GermanNumbers german;
    EXPECT_EQ(*BuildSvgDocument(words, LetterChoice::Undeleted, {14000, 8000}, glyphs), classic);
}

// The first letter has a piece and a mark; the second, key 999, has no name, so only its mark is
// written; the third is not selected, so its mark is left out although the mark itself is
// selected.
TEST_F(SvgDocument, MarksFollowTheirExportedLetterAtTheirOwnScale) {
    WordList words = MakeWords({{.key = kAbe1, .x = 1, .y = 2, .selected = true},
                                {.key = 999, .x = 3, .y = 4, .selected = true},
                                {.key = kAbe10, .x = 5, .y = 6}});
    GiveMark(*words[0]->m_letters[0], kMark, 7, 8, 0.5f);
    GiveMark(*words[1]->m_letters[0], kMark, 9, 10, 0.25f);  // its letter has no piece: the mark still goes
    GiveMark(*words[2]->m_letters[0], kMark, 11, 12, 1);     // its letter is not selected
    words[2]->m_letters[0]->m_markSelected = true;
    const std::string abe1 = Element(" d=\"M0 0 L100 0 L100 50 z \"", "translate(1.000000, 2.000000) scale(0.040000)");
    const std::string mark1 = Element(" d=\"M1 2 z \"", "translate(7.000000, 8.000000) scale(0.500000)");
    const std::string mark2 = Element(" d=\"M1 2 z \"", "translate(9.000000, 10.000000) scale(0.250000)");
    EXPECT_EQ(*BuildSvgDocument(words, LetterChoice::Selected, kCanvas, glyphs), Document(abe1 + mark1 + mark2));

    // Each flag drops its letter's mark, leaving only the first letter's piece.
    words[0]->m_letters[0]->m_noSeparateMark = true;
    words[1]->m_letters[0]->m_markDeleted = true;
    EXPECT_EQ(*BuildSvgDocument(words, LetterChoice::Selected, kCanvas, glyphs), Document(abe1));
}

TEST_F(SvgDocument, UnplacedAndDeletedLettersWriteNothing) {
    // Key -1 places no glyph, the second letter is deleted and 5555 has no name, so none adds an
    // element.
    const WordList words = MakeWords({{.key = -1}, {.key = kAbe1, .deleted = true}, {.key = 5555}});
    EXPECT_EQ(*BuildSvgDocument(words, LetterChoice::Undeleted, kCanvas, glyphs), kEmptyDocument);
}

TEST_F(SvgDocument, APathTextThatCannotBeReadGivesItsErrorAndNoDocument) {
    // The message comes back unchanged and no document is produced, even for a letter whose name
    // exists.
    glyphs.pathTextError = "cannot read lett_info.dat: it changed";
    const auto svg = BuildSvgDocument(MakeWords({{.key = kAbe1}}), LetterChoice::Undeleted, kCanvas, glyphs);
    ASSERT_FALSE(svg.ok());
    EXPECT_EQ(svg.error().message, *glyphs.pathTextError);
}

// A piece runs from the space before d= to the quote closing " z ". A missing d attribute, an
// outline without that ending or with '<' inside, an empty name or a lone quote gives an empty
// piece, while a last entry without "/>" still gives its piece.
TEST(SvgPathPiece, TheNameMustStandWholeAndThePieceStayInsideItsEntry) {
    const std::string abe1 = " d=\"M0 0 z \"";
    const struct {
        const char* what;
        std::string text;
        std::string name;
        std::string piece;
    } cases[] = {
        {"ordered", "<g name=\"abe_1\"" + abe1 + "/><g name=\"abe_10\" d=\"M9 z \"/>", "\"abe_1", abe1},
        {"longer name first", "<g name=\"abe_10\" d=\"M9 z \"/><g name=\"abe_1\"" + abe1 + "/>", "\"abe_1", abe1},
        {"the longer name", "<g name=\"abe_1\"" + abe1 + "/><g name=\"abe_10\" d=\"M9 z \"/>", "\"abe_10",
         " d=\"M9 z \""},
        {"no such name", "<g name=\"abe_1\"" + abe1 + "/>", "\"abe_2", ""},
        {"an empty name", "<g name=\"abe_1\"" + abe1 + "/>", "", ""},
        {"a quote alone", "<g name=\"abe_1\"" + abe1 + "/>", "\"", ""},
        {"an entry without outline", "<g name=\"abe_1\"/><g name=\"abe_2\"" + abe1 + "/>", "\"abe_1", ""},
        {"an outline without its end", "<g name=\"abe_1\" d=\"M0 0\"/><g name=\"abe_2\"" + abe1 + "/>", "\"abe_1", ""},
        {"an outline never closed", "<g name=\"abe_1\" d=\"M0 0 z ", "\"abe_1", ""},
        {"markup in the outline", "<g name=\"abe_1\" d=\"M0 0 <script/> z \"/>", "\"abe_1", ""},
        {"the last entry without element end", "<g name=\"abe_1\"" + abe1, "\"abe_1", abe1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindPathPiece(c.text, c.name), c.piece) << c.what;
        // The index built for the one name must return the same piece as the single lookup.
        EXPECT_EQ(PathPieceIndex(c.text, {c.name}).Piece(c.name), c.piece) << c.what;
    }
}
