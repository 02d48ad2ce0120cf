#pragma once
// The program's multi-line text box: a QPlainTextEdit that takes in pasted or
// dropped data as plain text only, read once. The data of a paste may be the
// X clipboard or selection, whose owner may answer one request and quit; Qt's
// own text box asks such data again after reading it, and Qt 6.4 crashes
// when that second request finds no format.

#include <QPlainTextEdit>
#include <functional>
#include <optional>

namespace platform {

class PlainTextEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

    // Told of a paste or drop refused: the characters the box would have held.
    using TooLong = std::function<void(qsizetype wouldHold)>;
    // A paste or drop that would leave more than `most` characters in the box
    // is refused: nothing is inserted, and `tooLong` is told. Typing is not
    // bounded, as no hand types that far.
    void LimitPastes(qsizetype most, TooLong tooLong);

    // Every paste and drop goes through these two: Ctrl+V, Shift+Insert, the
    // context menu's Paste, the middle button's X selection and a drop.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // The characters the box would hold with `text` in place of the selection.
    qsizetype HeldWith(const QString& text) const;

    std::optional<qsizetype> most_;
    TooLong tooLong_;
};

}  // namespace platform
