/*
 * Wires the main frame's menu and toolbar commands to their handlers and to the update handlers
 * that enable, tick or select their entries. Commands for a view act only on the active view when
 * it is a CMyView and do nothing otherwise, and their entries are enabled only while such a view
 * is active. The other commands open the help file, the export-quality dialog and the modeless
 * toolbar dialog, or switch the look, which is stored in the application, applied, repainted and
 * saved in the profile.
 */
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "app/export_quality_dlg.h"
#include "app/main_frame.h"
#include "app/my_app.h"
#include "app/toolbar_customize_dlg.h"
#include "platform/base/profile.h"
#include "platform/base/ui_services.h"
#include "platform/ui/app_ui.h"
#include "platform/ui/wait_cursor.h"
#include "resources/command_ids.h"
#include "resources/settings_names.h"
#include "view/my_view.h"

namespace {

constexpr const char* kHelpFile = "Help_Kelvasha.pdf";

}  // namespace

// Each command is paired with an update handler that the platform asks for the entry's state. The
// toolbar-customising command gets none.
void CMainFrame::AddCommands() {
    OnCommand(ID_TYPE_MODE, [this] { OnTypeMode(); });
    OnUpdate(ID_TYPE_MODE, [this](platform::CmdUI& ui) {
        CMyView* view = ActiveMyView();
        OnUpdateViewCheck(ui, view && view->IsTypeMode());
    });
    OnCommand(ID_GRID, [this] { OnGrid(); });
    OnUpdate(ID_GRID, [this](platform::CmdUI& ui) {
        CMyView* view = ActiveMyView();
        OnUpdateViewCheck(ui, view && view->IsGridShown());
    });
    OnCommand(ID_ZOOM_IN, [this] { OnZoomIn(); });
    OnUpdate(ID_ZOOM_IN, [this](platform::CmdUI& ui) {
        CMyView* view = ActiveMyView();
        OnUpdateViewCheck(ui, view && view->ZoomMode() == kZoomInTool);
    });
    OnCommand(ID_ZOOM_OUT, [this] { OnZoomOut(); });
    OnUpdate(ID_ZOOM_OUT, [this](platform::CmdUI& ui) {
        CMyView* view = ActiveMyView();
        OnUpdateViewCheck(ui, view && view->ZoomMode() == kZoomOutTool);
    });
    // Shared by the commands that need a view but show no tick.
    auto needsView = [this](platform::CmdUI& ui) { ui.Enable(ActiveMyView() != nullptr); };
    OnCommand(ID_SHOW_FULL_PAGE, [this] { OnShowFullPage(); });
    OnUpdate(ID_SHOW_FULL_PAGE, needsView);
    OnCommand(ID_EXPORT_QUALITY, [this] { OnExportQuality(); });
    OnUpdate(ID_EXPORT_QUALITY, needsView);
    OnCommand(ID_PDF_HELP, [this] { OnPdfHelp(); });
    // Help needs no document, so it stays enabled.
    OnUpdate(ID_PDF_HELP, [](platform::CmdUI& ui) { ui.Enable(true); });
    OnCommand(ID_VIEW_CUSTOMIZE, [this] { OnCustomizeToolbars(); });
    OnCommandRange(ID_VIEW_APPLOOK_FIRST, ID_VIEW_APPLOOK_LAST, [this](int id) { OnSelectLook(id); });
    OnUpdateRange(ID_VIEW_APPLOOK_FIRST, ID_VIEW_APPLOOK_LAST, [this](platform::CmdUI& ui, int id) {
        // Only the look whose command id equals the stored m_lookId shows as selected.
        // OnSelectLook keeps that value current.
        ui.SetRadio(static_cast<int>(TheApp().m_lookId) == id);
    });
}

// Yields null when no view is active or the active view is of another type, which is what the
// callers test.
CMyView* CMainFrame::ActiveMyView() const { return dynamic_cast<CMyView*>(GetActiveView()); }

// The callers pass false when there is no view, so a disabled entry is never shown ticked.
void CMainFrame::OnUpdateViewCheck(platform::CmdUI& cmdUI, bool checked) const {
    cmdUI.SetCheck(checked);
    cmdUI.Enable(ActiveMyView() != nullptr);
}

void CMainFrame::OnTypeMode() {
    if (CMyView* view = ActiveMyView()) view->ToggleTypeMode();
}

void CMainFrame::OnGrid() {
    if (CMyView* view = ActiveMyView()) view->ToggleGrid();
}

void CMainFrame::OnZoomIn() {
    if (CMyView* view = ActiveMyView()) view->ToggleZoomTool(kZoomInTool);
}

void CMainFrame::OnZoomOut() {
    if (CMyView* view = ActiveMyView()) view->ToggleZoomTool(kZoomOutTool);
}

void CMainFrame::OnShowFullPage() {
    if (CMyView* view = ActiveMyView()) view->ZoomFit();
}

void CMainFrame::OnPdfHelp() {
    // The help file of the current folder, opened by the desktop's program for it.
    const QString path = QDir::current().absoluteFilePath(kHelpFile);
    // QDir::current is the process's working directory, so the file is found only when the program
    // runs from the folder that holds it.
    if (!QFileInfo(path).isFile()) {
        App().GetUi().ShowError("The help file " + path.toStdString() + " was not found.");
        return;
    }
    // openUrl returns false when the desktop has no program for the file.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        App().GetUi().ShowError("No program could open the help file " + path.toStdString() + ".");
}

void CMainFrame::OnExportQuality() {
    platform::Profile& profile = App().GetProfile();
    Eprt_Qualty_Dlg dialog(profile);
    // Cancelling leaves the stored quality unchanged.
    if (dialog.DoModal() == IDOK)
        profile.WriteProfileInt(res::kProgramSection, res::kExportQualityEntry, dialog.m_quality);
}

void CMainFrame::OnCustomizeToolbars() {
    // The dialog is modeless, so this returns at once. WA_DeleteOnClose frees the dialog when the
    // user closes it.
    auto* dialog = new ToolbarCustomizeDlg(*this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void CMainFrame::OnSelectLook(int id) {
    // The wait cursor stays up until this method returns, through the restyling and repainting.
    platform::WaitCursor wait;
    CMyApp& app = TheApp();
    app.m_lookId = static_cast<unsigned>(id);
    ApplyLook(ChooseLook(id, officeStyle_));
    // Repaints every widget so that each one is drawn again with the new look.
    for (QWidget* widget : QApplication::allWidgets()) widget->update();
    // The command id itself is saved as the look's setting.
    app.GetProfile().WriteProfileInt(res::kWorkspaceSection, res::kApplicationLookEntry, id);
}
