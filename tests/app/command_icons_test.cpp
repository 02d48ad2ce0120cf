/*
 * Checks icons by their pixels. Under each look, command icons must draw some pixels in the
 * palette's active button text colour, and when disabled no pixel may be even half opaque. The
 * application icon must come in the single size 64 by 64, with a clear corner, the disc colour at
 * a sample point, and some white.
 */
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

#include "app/command_icons.h"
#include "app/looks.h"
#include "resources/command_ids.h"

namespace {

// Pixels drawn fully opaque in exactly `ink`.
int InkPixels(const QImage& image, QColor ink) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == ink;
    return count;
}

// The highest alpha anywhere in the image; a value below 128 means every pixel is less than half
// opaque.
int MostOpaque(const QImage& image) {
    int alpha = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) alpha = std::max(alpha, image.pixelColor(x, y).alpha());
    return alpha;
}

}  // namespace

TEST(CommandIcons, TakeTheirInkFromTheLookInUseAndAreFaintWhenDisabled) {
    // The palette is application-wide, so it is restored at the end for the tests that follow.
    // EXPECT failures do not return early, so the restore still runs.
    const QPalette saved = QApplication::palette();
    const QSize size(30, 24);
    for (LookColours colours : {LookColours::VS2008, LookColours::Black, LookColours::Aqua}) {
        QApplication::setPalette(PaletteOf(colours));
        const QColor ink = QApplication::palette().color(QPalette::Active, QPalette::ButtonText);
        for (int id : {ID_FILE_NEW, ID_LOCK_LETTERS, ID_SYMBOL_30}) {
            QIcon icon = CommandIcon(id);
            EXPECT_GT(InkPixels(icon.pixmap(size, QIcon::Normal).toImage(), ink), 0) << id;
            EXPECT_LT(MostOpaque(icon.pixmap(size, QIcon::Disabled).toImage()), 128) << id;
        }
    }
    QApplication::setPalette(saved);
}

TEST(ApplicationIcon, IsALightLetterOnADarkDiscOfItsOneSize) {
    const QIcon icon = ApplicationIcon();
    ASSERT_EQ(icon.availableSizes(), QList<QSize>{QSize(64, 64)});
    const QImage picture = icon.pixmap(QSize(64, 64)).toImage();
    ASSERT_EQ(picture.size(), QSize(64, 64));
    EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0) << "a clear corner";
    EXPECT_EQ(picture.pixelColor(8, 32), QColor(0x1F, 0x3A, 0x5F)) << "the disc";
    EXPECT_GT(InkPixels(picture, Qt::white), 0) << "the letter";
}
