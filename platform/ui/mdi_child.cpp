/*
 * Owns one document and its view for the window's lifetime, and Attach wraps the view in a
 * ViewWidget. Qt deletes the window once it closes. closeEvent runs canClose unless
 * CloseWithoutPrompt set prompted_; ignoring the event keeps the window open.
 */
#include "platform/ui/mdi_child.h"

#include <QCloseEvent>

#include "platform/base/document_base.h"
#include "platform/view/view.h"
#include "platform/ui/view_widget.h"

namespace platform {

MdiChildWnd::MdiChildWnd() { setAttribute(Qt::WA_DeleteOnClose); }

MdiChildWnd::~MdiChildWnd() {
    // The view's window goes first, then the view, then the document.
    delete viewWidget_;
}

void MdiChildWnd::Attach(std::unique_ptr<Document> document, std::unique_ptr<View> view) {
    document_ = std::move(document);
    view_ = std::move(view);
    viewWidget_ = new ViewWidget(*view_, this);
    setWidget(viewWidget_);
}

void MdiChildWnd::ShowDocumentTitle() {
    if (document_) setWindowTitle(QString::fromStdString(document_->GetTitle()));
}

void MdiChildWnd::CloseWithoutPrompt() {
    prompted_ = true;
    close();
}

void MdiChildWnd::closeEvent(QCloseEvent* event) {
    if (!prompted_ && canClose && !canClose(*this)) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

}  // namespace platform
