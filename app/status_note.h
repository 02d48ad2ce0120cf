#pragma once
// A short note over the foot of the main window, where a status bar would
// show it, without a bar that takes room from the documents. It is drawn the
// moment it is shown, so that it shows before long work on the same thread,
// and goes after its time or when an empty note replaces it.

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QTimer>

class StatusNote {
public:
    StatusNote();

    // Shows the text over `window`, drawn at once with the whole window and
    // what a dialog that just closed covered; 0 ms keeps it until the next
    // note.
    void Show(QWidget& window, const QString& text, int timeoutMs);

private:
    QLabel& LabelOn(QWidget& window);

    QPointer<QLabel> label_;  // owned by its window
    QTimer timer_;
};
