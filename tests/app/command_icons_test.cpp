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

int MostOpaque(const QImage& image) {
    int alpha = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) alpha = std::max(alpha, image.pixelColor(x, y).alpha());
    return alpha;
}

}  // namespace

TEST(CommandIcons, TakeTheirInkFromTheLookInUseAndAreFaintWhenDisabled) {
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
