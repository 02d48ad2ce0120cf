#pragma once
// The program's multi-line text box: a QPlainTextEdit that takes in pasted or
// dropped data as plain text only, read once. The data of a paste may be the
// X clipboard or selection, whose owner may answer one request and quit; Qt's
// own text box asks such data again after reading it, and Qt 6.4 crashes
// when that second request finds no format.

#include <QPlainTextEdit>

namespace platform {

class PlainTextEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

    // Every paste and drop goes through these two: Ctrl+V, Shift+Insert, the
    // context menu's Paste, the middle button's X selection and a drop.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace platform
