/*
 * Runs kelvtool's glyph-sheet command on temporary folders of glyph files and checks the PNG it
 * writes by its size and by colours found in single cells of its grid. Cell maps a glyph's place
 * on the sheet to its square, laid out row by row, kColumns cells wide. AnyPixel then looks in
 * that square for one exact colour.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "glyphs/glyph_name_table.h"
#include "tests/support/kelvtool.h"
#include "tests/support/standin_pens.h"
#include "tests/support/temp_dir.h"

namespace {

// Glyphs per row of the sheet.
constexpr int kColumns = 40;
// Side of each square cell in pixels.
constexpr int kCell = 96;

// Checks every pixel of the cell, because QRect's right and bottom edges are inclusive; colours
// must match exactly, with no tolerance.
bool AnyPixel(const QImage& image, QRect cell, QRgb colour) {
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (image.pixel(x, y) == colour) return true;
    return false;
}

// Row by row: index 44 gives column 4, row 1, so the square starts at (384, 96).
QRect Cell(int index) { return {(index % kColumns) * kCell, (index / kColumns) * kCell, kCell, kCell}; }

TEST(KelvtoolGlyphSheet, DrawsEveryGlyphFileInACellWithDamagedOnesCrossedOut) {
    TempDir dir;
    // Key 4 is left out so that the damaged file for key 5 takes the fourth cell, Cell(3).
    for (int key = 1; key <= 3; ++key) CopyStandInGlyphs(dir.path(), {key});
    WriteBytes(dir / "aalef1.emf", {1, 2, 3});  // key 5, damaged
    const auto out = (dir / "sheet.png").string();
    auto result = Kelvtool("glyph-sheet " + Quoted(dir.path().string()) + " " + Quoted(out));
    ASSERT_EQ(result.exitCode, 0) << result.out;
    QImage sheet;
    ASSERT_TRUE(sheet.load(QString::fromStdString(out)));
    // With fewer glyphs than kColumns the sheet is one row, only as wide as its cells.
    EXPECT_EQ(sheet.size(), QSize(4 * kCell, kCell));  // keys 1, 2, 3 and 5
    const QRgb black = qRgb(0, 0, 0), red = qRgb(220, 0, 0), green = qRgb(0, 170, 0);
    EXPECT_TRUE(AnyPixel(sheet, Cell(0), black));
    EXPECT_TRUE(AnyPixel(sheet, Cell(0), red)) << "exit point";
    EXPECT_TRUE(AnyPixel(sheet, Cell(0), green)) << "entry point";
    EXPECT_TRUE(AnyPixel(sheet, Cell(3), red)) << "key 5, damaged, is crossed out";
    // The top 16 pixels are skipped; below them the damaged cell holds no black.
    EXPECT_FALSE(AnyPixel(sheet, Cell(3).adjusted(0, 16, 0, 0), black)) << "nothing but the label in black";
}

TEST(KelvtoolGlyphSheet, TellsPenTenByItsFileNames) {
    TempDir dir;
    for (int key = kPen10FirstKey; key < kPen10FirstKey + 45; ++key) CopyStandInGlyphs(dir.path(), {key});
    // The expected size counts only the 45 pen-10 glyphs, so this key-1 file takes no cell.
    CopyStandInGlyphs(dir.path(), {1});
    const auto out = (dir / "sheet.png").string();
    auto result = Kelvtool("glyph-sheet " + Quoted(dir.path().string()) + " " + Quoted(out));
    ASSERT_EQ(result.exitCode, 0) << result.out;
    QImage sheet;
    ASSERT_TRUE(sheet.load(QString::fromStdString(out)));
    EXPECT_EQ(sheet.size(), QSize(kColumns * kCell, 2 * kCell));  // the 45 glyphs of pen 10
    EXPECT_TRUE(AnyPixel(sheet, Cell(44), qRgb(0, 0, 0)));
    // Cell 45, the first after the last glyph, stays without black.
    EXPECT_FALSE(AnyPixel(sheet, Cell(45), qRgb(0, 0, 0)));
}

TEST(KelvtoolGlyphSheet, RefusesAFolderWithoutGlyphsAndWrongArguments) {
    TempDir dir;
    auto empty = Kelvtool("glyph-sheet " + Quoted(dir.path().string()) + " " + Quoted((dir / "x.png").string()));
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_NE(empty.out.find("no glyph file"), std::string::npos) << empty.out;
    // A refused folder leaves no output file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "x.png"));
    // Leaving out the output path is a usage error, exit 2, unlike the exit 1 for a folder without
    // glyphs.
    EXPECT_EQ(Kelvtool("glyph-sheet " + Quoted(dir.path().string())).exitCode, 2);
}

}  // namespace
