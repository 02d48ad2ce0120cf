// Undo and redo of the composition, with the commands' update handlers.

#include "platform/base/ui_services.h"
#include "view/my_view.h"

// What the snapshot shown had selected is the selection again.
void CMyView::OnEditUndo() {
    if (composition_.Undo()) AfterEdit();
}

void CMyView::OnEditRedo() {
    if (composition_.Redo()) AfterEdit();
}

void CMyView::OnUpdateEditUndo(platform::CmdUI& cmdUI) const {
    cmdUI.SetCheck(false);
    cmdUI.Enable(composition_.CanUndo());
}

void CMyView::OnUpdateEditRedo(platform::CmdUI& cmdUI) const {
    cmdUI.SetCheck(false);
    cmdUI.Enable(composition_.CanRedo());
}

void CMyView::OnUpdateFileSave(platform::CmdUI& cmdUI) const {
    cmdUI.SetCheck(false);
    cmdUI.Enable(!composition_.UnchangedSinceSave());
}
