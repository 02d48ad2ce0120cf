#include "platform/ui/plain_text_edit.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using MimeMaker = std::function<std::unique_ptr<QMimeData>()>;

const QString kSelected = QStringLiteral("ab");

std::unique_ptr<QMimeData> WithData(const char* format, const QByteArray& data) {
    auto mime = std::make_unique<QMimeData>();
    mime->setData(QString::fromLatin1(format), data);
    return mime;
}

// Pasted or dropped data is offered when it lists a text, a file's address
// included. Its text replaces the selection, and each paste is one step of
// undo. Data of no text (no data at all, data of no format, as an empty X
// clipboard hands out, or of other formats) and an empty text change nothing.
TEST(PlainTextEdit, TakesInTheTextOfPastedData) {
    const struct {
        const char* what;
        MimeMaker make;
        bool offered;
        QString inserted;
    } cases[] = {
        {"no data", [] { return std::unique_ptr<QMimeData>(); }, false, {}},
        {"no format", [] { return std::make_unique<QMimeData>(); }, false, {}},
        {"an image", [] { return WithData("image/png", "\x89PNG"); }, false, {}},
        {"markup only", [] { return WithData("text/html", "<b>a</b>"); }, false, {}},
        {"markdown only", [] { return WithData("text/markdown", "**a**"); }, false, {}},
        {"a file link", [] { return WithData("text/uri-list", "file:///tmp/a.kelv\r\n"); }, true,
         QStringLiteral("file:///tmp/a.kelv")},
        {"an empty text", [] { return WithData("text/plain", ""); }, true, {}},
        {"a text", [] { return WithData("text/plain", "سلام"); }, true, QString::fromUtf8("سلام")},
        {"a text in UTF-8 alone", [] { return WithData("text/plain;charset=utf-8", "سلام"); }, true,
         QString::fromUtf8("سلام")},
        {"lines", [] { return WithData("text/plain", "a\r\nb\nc"); }, true, QStringLiteral("a\nb\nc")},
    };
    for (const auto& c : cases) {
        platform::PlainTextEdit edit;
        edit.setPlainText(kSelected);
        edit.selectAll();
        std::unique_ptr<QMimeData> mime = c.make();
        EXPECT_EQ(edit.canInsertFromMimeData(mime.get()), c.offered) << c.what;
        const auto afterPastes = [&](int count) {
            return count == 0 || c.inserted.isEmpty() ? kSelected : c.inserted.repeated(count);
        };
        for (int pastes = 1; pastes <= 2; ++pastes) {
            edit.insertFromMimeData(mime.get());
            EXPECT_EQ(edit.toPlainText(), afterPastes(pastes)) << c.what;
        }
        for (int pastes = 1; pastes >= 0; --pastes) {
            edit.undo();
            EXPECT_EQ(edit.toPlainText(), afterPastes(pastes)) << c.what << ", undone";
        }
    }
}

// The data of another program that hands its text out once and quits: from
// then on it lists no format and holds nothing, as the X clipboard does once
// its owner is gone.
class OwnerThatQuits : public QMimeData {
public:
    OwnerThatQuits(const char* format, const QByteArray& text) : format_(QString::fromLatin1(format)), text_(text) {}
    QStringList formats() const override { return quit_ ? QStringList() : QStringList{format_}; }
    bool hasFormat(const QString& format) const override { return formats().contains(format); }

protected:
    QVariant retrieveData(const QString& format, QMetaType) const override {
        if (!hasFormat(format)) return {};
        quit_ = true;
        return text_;
    }

private:
    QString format_;
    QByteArray text_;
    mutable bool quit_ = false;
};

// A drag that enters the text box and drops there; the box is asked whether
// it takes the data on entering and on dropping.
void DragAndDrop(platform::PlainTextEdit& edit, const QMimeData& data) {
    const QPoint at(1, 1);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit.viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit.viewport(), &drop);
}

// A paste or a drop from a program that quits once it has answered takes its
// text in once, whichever text format it offers it in; the same data pasted
// again changes nothing.
TEST(PlainTextEdit, TakesInTheTextOfAProgramThatQuitsOnce) {
    const QString text = QString::fromUtf8("سلام من");
    const std::function<void(platform::PlainTextEdit&, const QMimeData&)> routes[] = {
        [](platform::PlainTextEdit& edit, const QMimeData& data) { edit.insertFromMimeData(&data); },
        DragAndDrop,
    };
    for (const char* format : {"text/plain", "text/plain;charset=utf-8"}) {
        for (const auto& route : routes) {
            platform::PlainTextEdit edit;
            OwnerThatQuits data(format, text.toUtf8());
            route(edit, data);
            route(edit, data);
            EXPECT_EQ(edit.toPlainText(), text) << format;
        }
    }
}

// A box limited to ten characters takes a paste that leaves at most ten in
// it, the selection it replaces not counted, and refuses one that would
// leave more, pasted or dropped: the box keeps its text and the refusal
// tells how many it would have held.
TEST(PlainTextEdit, RefusesAPasteThatWouldLeaveMoreThanItsLimit) {
    const QString text = QStringLiteral("abcdef");
    const struct {
        const char* what;
        int selectedFrom;  // to the text's end
        QString pasted;
        qsizetype refusedAt;  // 0: taken
    } cases[] = {
        {"up to the limit", 6, QStringLiteral("1234"), 0},
        {"one past it", 6, QStringLiteral("12345"), 11},
        {"in place of a selection", 2, QStringLiteral("12345678"), 0},
        {"far past it", 0, QString(100000, QLatin1Char('x')), 100000},
    };
    for (const auto& c : cases) {
        platform::PlainTextEdit edit;
        std::vector<qsizetype> refusals;
        edit.LimitPastes(10, [&refusals](qsizetype held) { refusals.push_back(held); });
        edit.setPlainText(text);
        QTextCursor cursor = edit.textCursor();
        cursor.setPosition(c.selectedFrom);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        edit.setTextCursor(cursor);
        QMimeData data;
        data.setText(c.pasted);
        edit.insertFromMimeData(&data);
        EXPECT_EQ(edit.toPlainText(), c.refusedAt ? text : text.left(c.selectedFrom) + c.pasted) << c.what;
        EXPECT_EQ(refusals, c.refusedAt ? std::vector<qsizetype>{c.refusedAt} : std::vector<qsizetype>{}) << c.what;
        if (!c.refusedAt) continue;
        edit.setPlainText(text);
        DragAndDrop(edit, data);
        EXPECT_EQ(edit.toPlainText(), text) << c.what << ", dropped";
        EXPECT_EQ(refusals.size(), 2u) << c.what << ", dropped";
    }
}

}  // namespace
