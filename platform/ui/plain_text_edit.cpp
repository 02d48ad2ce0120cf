#include "platform/ui/plain_text_edit.h"

#include <QMimeData>

namespace platform {

namespace {

bool HoldsText(const QMimeData* source) { return source && source->hasText() && !source->text().isEmpty(); }

}  // namespace

bool PlainTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return HoldsText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void PlainTextEdit::insertFromMimeData(const QMimeData* source) {
    if (HoldsText(source)) QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace platform
