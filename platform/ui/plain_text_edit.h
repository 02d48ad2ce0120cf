#pragma once
// The program's multi-line text box: a QPlainTextEdit that takes in pasted or
// dropped data only when it holds text. Qt's own text box crashes on
// clipboard data that lists no format at all, which is what an X desktop
// hands out when nothing has been copied since login, or when the program
// that copied has quit.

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
