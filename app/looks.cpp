#include "app/looks.h"

#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <algorithm>

#include "resources/command_ids.h"
#include "resources/toolbars.h"

namespace {

const QString kClassicStyle = QStringLiteral("Windows");
const QString kModernStyle = QStringLiteral("Fusion");

LookColours OfficeColours(OfficeStyle style) {
    switch (style) {
        case OfficeStyle::Black: return LookColours::Black;
        case OfficeStyle::Silver: return LookColours::Silver;
        case OfficeStyle::Aqua: return LookColours::Aqua;
        case OfficeStyle::Blue: break;
    }
    return LookColours::Blue;
}

// A look's widget style with menu images as large as the symbol toolbar's
// images, the size every menu of the frame gives its item images.
class MenuImageStyle : public QProxyStyle {
public:
    MenuImageStyle(QStyle* base, const QString& name)
        : QProxyStyle(base), imageSize_(res::LoadToolbar(IDR_SYMBOL_TOOLBAR).imageWidth) {
        setObjectName(name);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_SmallIconSize && qobject_cast<const QMenu*>(widget)) return imageSize_;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // A menu row without an image is as tall as one with an image, so that
    // every row of a menu has the same height whatever the style.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type != CT_MenuItem || !item || item->menuItemType == QStyleOptionMenuItem::Separator ||
            !item->icon.isNull())
            return size;
        QStyleOptionMenuItem withImage = *item;
        QPixmap blank(imageSize_, imageSize_);
        blank.fill(Qt::transparent);
        withImage.icon = QIcon(blank);
        const QSize imageRow =
            QProxyStyle::sizeFromContents(type, &withImage, contents.expandedTo(blank.size()), widget);
        return {size.width(), std::max(size.height(), imageRow.height())};
    }

private:
    int imageSize_;
};

Look OfficeLook(OfficeStyle style) { return {kModernStyle, OfficeColours(style), true}; }

// A light palette whose window and button colour is `face`, with `accent`
// for selections.
QPalette LightPalette(QColor face, QColor accent) {
    QPalette palette(face);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

QPalette DarkPalette() {
    QColor face(0x45, 0x45, 0x48);
    QPalette palette(face);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0xF0, 0xA0, 0x30));
    // Disabled texts grey, on the dark bars and on the light menus and boxes alike.
    const QColor disabled(0x90, 0x90, 0x90);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, disabled);
    return palette;
}

// Menus in the colours of the look's bars: the bars' face and ink in place of
// the light boxes' base and text, which the menus would take otherwise.
QPalette MenuPaletteOf(const QPalette& look) {
    QPalette menu = look;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        menu.setColor(group, QPalette::Base, look.color(group, QPalette::Window));
        menu.setColor(group, QPalette::Text, look.color(group, QPalette::WindowText));
    }
    return menu;
}

}  // namespace

Look ChooseLook(int id, OfficeStyle& officeStyle) {
    switch (id) {
        case 205: return {kClassicStyle, LookColours::Classic, false};  // plain
        case 206: return {kModernStyle, LookColours::OfficeXP, false};  // Office XP
        case 207: return {kClassicStyle, LookColours::Classic, false};  // Windows
        case 208: return {kModernStyle, LookColours::Office2003, true};  // Office 2003
        case 209: return {kModernStyle, LookColours::VS2005, true};  // VS 2005
        case 211:
        case 212:
        case 213:
        case 214: return OfficeLook(officeStyle);  // Office 2007, colour unchanged
        case 215: officeStyle = OfficeStyle::Blue; return OfficeLook(officeStyle);
        case 216: officeStyle = OfficeStyle::Black; return OfficeLook(officeStyle);
        case 217: officeStyle = OfficeStyle::Silver; return OfficeLook(officeStyle);
        case 218: officeStyle = OfficeStyle::Aqua; return OfficeLook(officeStyle);
        case 219: return {kModernStyle, LookColours::Windows7, true};  // Windows 7
        default: return {kModernStyle, LookColours::VS2008, true};  // 210, VS 2008
    }
}

QPalette PaletteOf(LookColours colours) {
    switch (colours) {
        case LookColours::Classic: return LightPalette(QColor(0xD4, 0xD0, 0xC8), QColor(0x0A, 0x24, 0x6A));
        case LookColours::OfficeXP: return LightPalette(QColor(0xEE, 0xED, 0xE5), QColor(0x31, 0x6A, 0xC5));
        case LookColours::Office2003: return LightPalette(QColor(0xC3, 0xDA, 0xF9), QColor(0x31, 0x6A, 0xC5));
        case LookColours::VS2005: return LightPalette(QColor(0xEC, 0xE9, 0xD8), QColor(0x31, 0x6A, 0xC5));
        case LookColours::VS2008: return LightPalette(QColor(0xF0, 0xF0, 0xF0), QColor(0x33, 0x99, 0xFF));
        case LookColours::Blue: return LightPalette(QColor(0xBF, 0xDB, 0xFF), QColor(0x15, 0x42, 0x8B));
        case LookColours::Black: return DarkPalette();
        case LookColours::Silver: return LightPalette(QColor(0xD0, 0xD4, 0xDD), QColor(0x4C, 0x53, 0x5C));
        case LookColours::Aqua: return LightPalette(QColor(0xC9, 0xE4, 0xEC), QColor(0x2A, 0x7F, 0x9A));
        case LookColours::Windows7: return LightPalette(QColor(0xE9, 0xEE, 0xF6), QColor(0x33, 0x99, 0xFF));
    }
    return {};
}

void ApplyLook(const Look& look) {
    auto* current = dynamic_cast<MenuImageStyle*>(QApplication::style());
    if (!current || current->objectName().compare(look.styleName, Qt::CaseInsensitive) != 0)
        if (QStyle* style = QStyleFactory::create(look.styleName))
            QApplication::setStyle(new MenuImageStyle(style, look.styleName));
    const QPalette palette = PaletteOf(look.colours);
    QApplication::setPalette(palette);
    QApplication::setPalette(MenuPaletteOf(palette), "QMenu");
}
