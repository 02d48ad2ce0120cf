/*
 * Tests SymbolToolIcon against a GlyphSet whose only image is a filled square, recorded as EMF,
 * for kSymbol1. The icon fits the glyph into a 30 by 24 button with a clear margin, is null for a
 * key without an image, and paints with the palette's ButtonText colour in use when the pixmap is
 * made.
 */
#include "app/symbol_tool_icons.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QPalette>

#include "glyphs/glyph_set.h"
#include "platform/gfx/emf/writer.h"
#include "platform/gfx/image.h"

namespace {

constexpr int kSymbol1 = 1650;  // stored 580 by 546 units
constexpr int kSymbol2 = 1661;

// One glyph: symbol1, a filled square.
class OneGlyph : public GlyphSet {
public:
    OneGlyph() {
        platform::gfx::emf::Writer writer;
        writer.SelectObject(platform::gfx::emf::kStockBlackBrush);
        writer.Rectangle({0, 0, 100, 100});
        square = platform::gfx::Image::FromBytes(writer.Finish(), "square");
    }
    const platform::gfx::Image* GetGlyphImage(int key) const override { return key == kSymbol1 ? &square : nullptr; }
    const std::string* GetGlyphName(int) const override { return nullptr; }
    platform::Result<std::string_view> PathText() const override { return std::string_view(); }

    platform::gfx::Image square;
};

TEST(SymbolToolIcon, DrawsTheGlyphWholeInTheMiddleOfTheButton) {
    const OneGlyph glyphs;
    const QIcon icon = SymbolToolIcon(glyphs, kSymbol1, QSize(30, 24));
    ASSERT_FALSE(icon.isNull());
    const QImage picture = icon.pixmap(QSize(30, 24)).toImage();
    ASSERT_EQ(picture.size(), QSize(30, 24));
    EXPECT_GT(qAlpha(picture.pixel(15, 12)), 0) << "the glyph covers the middle";
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << "the margin stays clear";
    // Centred, 21 by 20 pixels span about x 4 to 25 and y 2 to 22, so x 2 lies outside the glyph
    // and y 3 inside it.
    EXPECT_EQ(qAlpha(picture.pixel(2, 12)), 0) << "a 580 by 546 glyph is 21 by 20 pixels: clear at its sides";
    EXPECT_GT(qAlpha(picture.pixel(15, 3)), 0) << "and it fills the height";
    EXPECT_TRUE(SymbolToolIcon(glyphs, kSymbol2, QSize(30, 24)).isNull()) << "a glyph without an image";
}

// On a dark look's bars the glyph is drawn light, as the command pictures are.
TEST(SymbolToolIcon, TakesTheInkOfTheLookInUse) {
    const OneGlyph glyphs;
    const QIcon icon = SymbolToolIcon(glyphs, kSymbol1, QSize(30, 24));
    const QPalette before = QApplication::palette();
    for (QColor ink : {QColor(Qt::white), QColor(Qt::black), QColor(0x33, 0x99, 0xFF)}) {
        QPalette look = before;
        look.setColor(QPalette::ButtonText, ink);
        QApplication::setPalette(look);
        // One icon, asked for a pixmap after each palette change, shows that the ink is taken when
        // the pixmap is drawn, not when the icon was made.
        EXPECT_EQ(QColor(icon.pixmap(QSize(30, 24)).toImage().pixel(15, 12)), ink) << ink.name().toStdString();
    }
    // Restores the palette so later tests see the look they started with.
    QApplication::setPalette(before);
}

}  // namespace
