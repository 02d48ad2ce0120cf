#include "platform/ui/plain_text_edit.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <utility>

namespace platform {

namespace {

// QMimeData::text() reads this format first, then "text/plain", then a list
// of addresses, one to a line; hasText() knows only the last two.
const QString kUtf8TextFormat = QStringLiteral("text/plain;charset=utf-8");

}  // namespace

void PlainTextEdit::LimitPastes(qsizetype most, TooLong tooLong) {
    most_ = most;
    tooLong_ = std::move(tooLong);
}

// The document counts the paragraph separator after its last line.
qsizetype PlainTextEdit::HeldWith(const QString& text) const {
    const QTextCursor cursor = textCursor();
    return document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart()) + text.size();
}

// Decides from the list of formats alone: fetching the text here would spend
// the one answer of an owner that answers once, and the paste that follows
// would find nothing.
bool PlainTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source && (source->hasText() || source->hasFormat(kUtf8TextFormat));
}

// Reads the text once and inserts that text, unless the box would then hold
// more than it takes; the data is not asked again for the same paste. The
// edit block makes the paste one step of undo, which would otherwise merge
// with the text typed or pasted just before it.
void PlainTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!source || isReadOnly()) return;
    const QString text = source->text();
    if (text.isEmpty()) return;
    if (const qsizetype held = HeldWith(text); most_ && held > *most_) {
        if (tooLong_) tooLong_(held);
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

}  // namespace platform
