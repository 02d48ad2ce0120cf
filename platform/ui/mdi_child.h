#pragma once
// A document window inside the main frame: it owns one document and its one
// view, shows the view's window, and asks the framework's close prompt before
// it closes.

#include <QMdiSubWindow>
#include <functional>
#include <memory>

#include "platform/base/command_target.h"

namespace platform {

class Document;
class View;
class ViewWidget;

class MdiChildWnd : public QMdiSubWindow, public CommandTarget {
public:
    MdiChildWnd();
    ~MdiChildWnd() override;

    // Takes the document and its view, and makes the view's window.
    void Attach(std::unique_ptr<Document> document, std::unique_ptr<View> view);

    Document* GetActiveDocument() const { return document_.get(); }
    View* GetActiveView() const { return view_.get(); }
    ViewWidget* GetViewWidget() const { return viewWidget_; }

    // Makes the caption, which the window's tab shows, its document's title.
    void ShowDocumentTitle();

    // Asked before the window closes; false keeps it open.
    std::function<bool(MdiChildWnd&)> canClose;
    // Closes without asking, as when the application has already asked.
    void CloseWithoutPrompt();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Document> document_;
    std::unique_ptr<View> view_;
    ViewWidget* viewWidget_ = nullptr;
    bool prompted_ = false;
};

}  // namespace platform
