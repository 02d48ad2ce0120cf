#include "app/status_note.h"

#include <QCoreApplication>
#include <QMainWindow>

namespace {

constexpr int kMarginPx = 6;   // between the note and the window's edges
constexpr int kPaddingPx = 4;  // between the note's text and its frame

}  // namespace

StatusNote::StatusNote() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (label_) label_->hide();
    });
}

void StatusNote::Show(QWidget& window, const QString& text, int timeoutMs) {
    timer_.stop();
    QLabel& label = LabelOn(window);
    if (text.isEmpty()) {
        label.hide();
        return;
    }
    label.setText(text);
    label.adjustSize();
    // Over the documents, clear of the toolbars.
    QRect area = window.rect();
    if (auto* main = qobject_cast<QMainWindow*>(&window); main && main->centralWidget())
        area = main->centralWidget()->geometry();
    label.move(area.left() + kMarginPx, area.bottom() - label.height() - kMarginPx);
    label.show();
    label.raise();
    // A dialog just closed is taken off the screen and the window drawn whole
    // again now; what the user does meanwhile waits for the work that follows.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    window.repaint();
    if (timeoutMs > 0) timer_.start(timeoutMs);
}

QLabel& StatusNote::LabelOn(QWidget& window) {
    if (!label_ || label_->parentWidget() != &window) {
        delete label_;
        label_ = new QLabel(&window);
        label_->setFrameShape(QFrame::StyledPanel);
        label_->setMargin(kPaddingPx);
        label_->setAutoFillBackground(true);
        label_->setBackgroundRole(QPalette::ToolTipBase);
        label_->setForegroundRole(QPalette::ToolTipText);
        label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    return *label_;
}
