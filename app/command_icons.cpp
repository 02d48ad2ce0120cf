#include "app/command_icons.h"

#include <QPainter>
#include <QPixmap>
#include <array>

#include "resources/command_ids.h"
#include "resources/toolbars.h"

namespace {

struct Picture {
    int id;
    const char* text;  // drawn in the middle of the button
};

// command, picture
constexpr std::array kPictures = {
    Picture{ID_FILE_NEW, "✚"},
    Picture{ID_FILE_OPEN, "⇪"},
    Picture{ID_FILE_SAVE, "⤓"},
    Picture{ID_EDIT_CUT, "✂"},
    Picture{ID_EDIT_COPY, "❐"},
    Picture{ID_EDIT_PASTE, "▤"},
    Picture{ID_TYPE_MODE, "ک"},
    Picture{ID_ZOOM_IN, "⊕"},
    Picture{ID_ZOOM_OUT, "⊖"},
    Picture{ID_SHOW_FULL_PAGE, "▣"},
    Picture{ID_UNDO, "↶"},
    Picture{ID_REDO, "↷"},
    Picture{ID_GUIDE_MODE, "═"},
    Picture{ID_EDIT_WORD, "✎"},
    Picture{ID_SHOW_CHANGEABLES, "◎"},
    Picture{ID_CHANGE_LETTERS, "⟳"},
    Picture{ID_RESIZE_SELECTED_WORDS, "⤢"},
    Picture{ID_EXPORT_SELECTION_PNG, "PNG"},
    Picture{ID_EXPORT_SELECTION_EMF, "EMF"},
    Picture{ID_EXPORT_SELECTION_SVG, "SVG"},
    Picture{ID_LOCK_LETTERS, "◼"},
    Picture{ID_UNLOCK_LETTERS, "◻"},
    Picture{ID_DELETE_LETTERS, "✗"},
    Picture{ID_APP_ABOUT, "?"},
};

constexpr int kApplicationIconSize = 64;
const QColor kInk(0x1F, 0x3A, 0x5F);

// The number (1 to 30) of a symbol tool, or 0.
int SymbolNumber(int id) {
    int number = 0;
    for (int slot : res::LoadToolbar(IDR_SYMBOL_TOOLBAR).buttons) {
        if (slot == res::kSeparator) continue;
        ++number;
        if (slot == id) return number;
    }
    return 0;
}

QString PictureText(int id) {
    for (const Picture& picture : kPictures)
        if (picture.id == id) return QString::fromUtf8(picture.text);
    int number = SymbolNumber(id);
    return number ? QString::number(number) : QString();
}

QPixmap DrawText(QSize size, const QString& text) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = painter.font();
    // Short words fit a smaller type than single signs.
    font.setPixelSize(text.size() > 2 ? size.height() * 2 / 5 : size.height() * 2 / 3);
    painter.setFont(font);
    painter.setPen(kInk);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    return pixmap;
}

}  // namespace

QIcon ApplicationIcon() {
    QPixmap pixmap(kApplicationIconSize, kApplicationIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(kInk);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(pixmap.rect().adjusted(2, 2, -2, -2));
    QFont font = painter.font();
    font.setPixelSize(kApplicationIconSize / 2);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::fromUtf8("ک"));
    return QIcon(pixmap);
}

QIcon CommandIcon(int id, QSize size) {
    QString text = PictureText(id);
    if (text.isEmpty()) return {};
    return QIcon(DrawText(size, text));
}
