#include "app/command_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QImage>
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
// A disabled picture keeps this share of its opacity.
constexpr double kDisabledOpacity = 0.3;
constexpr double kHaloWidth = 2.5;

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

// Draws `text` in the middle of `rect`, in the look's button ink with a rim
// of the button face around it, so that it reads on light and dark bars and
// menus alike.
void PaintPicture(QPainter& painter, const QRect& rect, const QString& text) {
    const QPalette palette = QApplication::palette();
    QFont font = painter.font();
    // Short words fit a smaller type than single signs.
    font.setPixelSize(text.size() > 2 ? rect.height() * 2 / 5 : rect.height() * 2 / 3);
    QPainterPath path;
    path.addText(0, 0, font, text);
    QPointF centre = rect.center() - path.boundingRect().center();
    path.translate(centre.x() + 0.5, centre.y() + 0.5);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette.color(QPalette::Button), kHaloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.fillPath(path, palette.color(QPalette::Active, QPalette::ButtonText));
    painter.restore();
}

// A picture drawn whenever it is shown, so that it follows the look.
class LookEngine : public QIconEngine {
public:
    // A disabled picture is the whole picture made faint.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        if (mode != QIcon::Disabled) {
            PaintShown(*painter, rect);
            return;
        }
        painter->save();
        painter->setOpacity(kDisabledOpacity);
        painter->drawPixmap(rect, pixmap(rect.size(), QIcon::Normal, state));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

protected:
    virtual void PaintShown(QPainter& painter, const QRect& rect) const = 0;
};

// A command's picture: a sign or a short word.
class PictureEngine : public LookEngine {
public:
    explicit PictureEngine(QString text) : text_(std::move(text)) {}
    QIconEngine* clone() const override { return new PictureEngine(text_); }

protected:
    void PaintShown(QPainter& painter, const QRect& rect) const override { PaintPicture(painter, rect, text_); }

private:
    QString text_;
};

// A shape filled with the look's button ink.
class ShapeEngine : public LookEngine {
public:
    explicit ShapeEngine(QImage shape) : shape_(std::move(shape)) {}
    QIconEngine* clone() const override { return new ShapeEngine(shape_); }

protected:
    void PaintShown(QPainter& painter, const QRect& rect) const override {
        QImage inked = shape_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter ink(&inked);
        ink.setCompositionMode(QPainter::CompositionMode_SourceIn);
        ink.fillRect(inked.rect(), QApplication::palette().color(QPalette::Active, QPalette::ButtonText));
        ink.end();
        painter.drawImage(rect, inked);
    }

private:
    QImage shape_;
};

QIcon DrawApplicationIcon() {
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

// The application icon, drawn when it is first shown: its letter needs the
// fonts, which setting the icon at start-up then does not wait for.
class ApplicationIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Drawn().pixmap(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        if (mode != QIcon::Normal || state != QIcon::Off) return {};
        return {QSize(kApplicationIconSize, kApplicationIconSize)};
    }
    QIconEngine* clone() const override { return new ApplicationIconEngine(*this); }

private:
    const QIcon& Drawn() {
        if (drawn_.isNull()) drawn_ = DrawApplicationIcon();
        return drawn_;
    }
    QIcon drawn_;
};

}  // namespace

QIcon ApplicationIcon() { return QIcon(new ApplicationIconEngine); }

QIcon InkedShapeIcon(QImage shape) { return QIcon(new ShapeEngine(std::move(shape))); }

QIcon CommandIcon(int id) {
    QString text = PictureText(id);
    if (text.isEmpty()) return {};
    return QIcon(new PictureEngine(text));
}
