// Undo and redo: every recorded edit pushes a copy of the whole composition;
// Undo and Redo move snapshots between the two stacks and show copies of them.
// The bottom of the undo stack is the composition the view started with.

#include "document/my_doc.h"
#include "platform/base/ui_services.h"
#include "view/my_view.h"

namespace {

// The starting composition, below every recorded edit.
constexpr size_t kBaseSnapshots = 1;

}  // namespace

void CMyView::MarkEdited() {
    GetDocument().SetModifiedFlag(true);
    m_unchangedSinceSave = 0;
}

void CMyView::PushUndoSnapshot() {
    MarkEdited();
    for (auto& snapshot : m_redoStack) snapshot->DestroySnapshot();
    m_redoStack.clear();
    auto snapshot = std::make_unique<UndoRedo>();
    CopyWordList(m_words, snapshot->m_words);
    m_undoStack.push_back(std::move(snapshot));
}

void CMyView::ReplaceWords(const UndoRedo& snapshot) {
    m_words.clear();
    CopyWordList(snapshot.m_words, m_words);
}

void CMyView::OnEditUndo() {
    if (m_undoStack.size() <= kBaseSnapshots) return;
    m_redoStack.push_back(std::move(m_undoStack.back()));
    m_undoStack.pop_back();
    ReplaceWords(*m_undoStack.back());
    MarkEdited();
    InvalidateView();
}

void CMyView::OnEditRedo() {
    if (m_redoStack.empty()) return;
    ReplaceWords(*m_redoStack.back());
    m_undoStack.push_back(std::move(m_redoStack.back()));
    m_redoStack.pop_back();
    MarkEdited();
    InvalidateView();
}

void CMyView::OnUpdateEditUndo(platform::CmdUI& cmdUI) const {
    cmdUI.SetCheck(false);
    cmdUI.Enable(m_undoStack.size() > kBaseSnapshots);
}

void CMyView::OnUpdateEditRedo(platform::CmdUI& cmdUI) const {
    cmdUI.SetCheck(false);
    cmdUI.Enable(!m_redoStack.empty());
}

void CMyView::OnUpdateFileSave(platform::CmdUI& cmdUI) const {
    cmdUI.SetCheck(false);
    cmdUI.Enable(!m_unchangedSinceSave);
}
