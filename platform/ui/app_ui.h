#pragma once
// The framework's dialogs and message boxes: what documents ask for
// (UiServices), plus the open dialog, the three-way question of the close
// prompt, and the running of modal dialogs. The program uses QtAppUi; tests
// put a scripted one in its place.

#include <QString>
#include <optional>
#include <string>

#include "platform/base/ui_services.h"

class QDialog;
class QWidget;

namespace platform {

struct OpenDialogRequest {
    std::string title;
    std::string filterText;
    std::string pattern;
};

class AppUi : public UiServices {
public:
    virtual std::optional<std::string> AskOpenPath(const OpenDialogRequest& request) = 0;
    virtual Answer AskYesNoCancel(const std::string& text) = 0;
    // Runs a dialog modally and returns its result (IDOK, IDCANCEL).
    virtual int RunModal(QDialog& dialog) = 0;
};

class QtAppUi : public AppUi {
public:
    // Dialogs open over the given window (may be null).
    void SetOwner(QWidget* owner) { owner_ = owner; }

    std::optional<std::string> AskSavePath(const SaveDialogRequest& request) override;
    std::optional<std::string> AskOpenPath(const OpenDialogRequest& request) override;
    void ShowError(const std::string& text) override;
    void ShowNotice(const std::string& text) override;
    Answer AskYesNo(const std::string& text) override;
    Answer AskYesNoCancel(const std::string& text) override;
    int RunModal(QDialog& dialog) override;

private:
    // Where the next file dialog opens: the user's home at first, then the
    // folder of the last file chosen in any of them; never the current
    // folder, which holds the pens.
    QString StartFolder() const;
    // Remembers the folder of a chosen path for the next file dialog.
    std::optional<std::string> Remember(const QString& chosen);

    QWidget* owner_ = nullptr;
    QString folder_;  // of the last file chosen; empty before the first
};

}  // namespace platform
