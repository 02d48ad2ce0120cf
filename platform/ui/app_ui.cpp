/*
 * Implements the Qt file dialogs and message boxes, all opened over owner_; message boxes are
 * titled with the application title string. Both file dialogs start in StartFolder() and pass the
 * chosen path through Remember. Remember records the path's folder for the next dialog and turns a
 * cancelled, empty choice into no value. RunModal maps accept or reject to IDOK or IDCANCEL.
 */
#include "platform/ui/app_ui.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QMessageBox>

#include "resources/command_ids.h"
#include "resources/strings.h"

namespace platform {

namespace {

QString ApplicationTitle() { return QString::fromUtf8(res::LoadString(AFX_IDS_APP_TITLE)); }

// Qt's filter form "Name (pattern)"; a display text that already ends in the
// pattern in parentheses is taken as it is.
QString FilterOf(const std::string& text, const std::string& pattern) {
    QString filter = QString::fromStdString(text);
    QString wanted = "(" + QString::fromStdString(pattern) + ")";
    // Example: text "Drawings" with pattern "*.abc" gives "Drawings (*.abc)", while "Drawings
    // (*.abc)" stays as it is.
    if (!filter.endsWith(wanted)) filter += " " + wanted;
    return filter;
}

}  // namespace

QString QtAppUi::StartFolder() const { return folder_.isEmpty() ? QDir::homePath() : folder_; }

std::optional<std::string> QtAppUi::Remember(const QString& chosen) {
    // A cancelled dialog gives an empty string, which must not overwrite the remembered folder.
    if (chosen.isEmpty()) return std::nullopt;
    // absolutePath is the folder part of the chosen file, so the next dialog opens where this file
    // lies.
    folder_ = QFileInfo(chosen).absolutePath();
    return chosen.toStdString();
}

// Qt's save dialog asks before it replaces an existing file.
std::optional<std::string> QtAppUi::AskSavePath(const SaveDialogRequest& request) {
    // The initial name is joined to the start folder, so the dialog opens there with the name
    // already filled in.
    QFileDialog dialog(owner_, QString::fromStdString(request.title),
                       QDir(StartFolder()).filePath(QString::fromStdString(request.initialName)),
                       FilterOf(request.filterText, request.pattern));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets this suffix.
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultSuffix));
    // A cancel, or an accept that selected no file, both yield no value.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return Remember(dialog.selectedFiles().first());
}

std::optional<std::string> QtAppUi::AskOpenPath(const OpenDialogRequest& request) {
    return Remember(QFileDialog::getOpenFileName(owner_, QString::fromStdString(request.title), StartFolder(),
                                                 FilterOf(request.filterText, request.pattern)));
}

void QtAppUi::ShowError(const std::string& text) {
    QMessageBox::warning(owner_, ApplicationTitle(), QString::fromStdString(text));
}

void QtAppUi::ShowNotice(const std::string& text) {
    QMessageBox::information(owner_, ApplicationTitle(), QString::fromStdString(text));
}

Answer QtAppUi::AskYesNo(const std::string& text) {
    auto button = QMessageBox::question(owner_, ApplicationTitle(), QString::fromStdString(text),
                                        QMessageBox::Yes | QMessageBox::No);
    // Any result other than Yes, such as closing the box, counts as No.
    return button == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

Answer QtAppUi::AskYesNoCancel(const std::string& text) {
    auto button = QMessageBox::warning(owner_, ApplicationTitle(), QString::fromStdString(text),
                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (button == QMessageBox::Yes) return Answer::Yes;
    if (button == QMessageBox::No) return Answer::No;
    // Any result other than Yes or No, including Escape or closing the box, counts as Cancel.
    return Answer::Cancel;
}

int QtAppUi::RunModal(QDialog& dialog) { return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL; }

}  // namespace platform
