// Commands on the selected letters as a whole (select, lock, unlock, delete),
// with their update handlers. Each edit is one undo step.

#include "platform/base/ui_services.h"
#include "view/letter_edits.h"
#include "view/my_view.h"

// Selects every piece that shows a glyph, its hidden letters with it. The
// box is of the shown letters, so that nothing selected leaves no box.
void CMyView::OnSelectAll() {
    selection_.SelectAll(Words());
    InvalidateView();
}

void CMyView::OnUpdateSelectAll(platform::CmdUI& cmdUI) const {
    cmdUI.SetCheck(false);
    cmdUI.Enable(!Words().empty());
}

// Locked letters stay selected, though nothing can be selected through them.
void CMyView::OnLockLetters() {
    if (selection_.HasSelBox()) ApplyToLetters(LockSelected);
}

void CMyView::OnUnlockLetters() { ApplyToLetters(UnlockAll); }

// Looks for a locked letter, since Undo, Redo, Cut and Paste change which
// letters are locked.
void CMyView::OnUpdateUnlockLetters(platform::CmdUI& cmdUI) const {
    cmdUI.SetCheck(false);
    cmdUI.Enable(AnyLocked(Words()));
}

// Deletes the selected letters, or else the mark selected alone; deleted
// letters stay selected, though nothing can be selected through them.
void CMyView::OnDeleteLetters() {
    if (selection_.HasSelBox())
        ApplyToLetters(DeleteSelected);
    else if (selection_.MarkSelectedAlone())
        ApplyToLetters(DeleteSelectedMarks);
}
