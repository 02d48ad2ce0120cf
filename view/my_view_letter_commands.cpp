// Commands on the selected letters as a whole (select, lock, unlock, delete),
// with their update handlers.

#include "document/parking.h"
#include "platform/base/ui_services.h"
#include "view/my_view.h"

namespace {

bool IsVisibleGlyph(const Letters& letter) { return letter.m_glyphKey != -1 && !letter.m_locked && !letter.m_deleted; }

bool HasVisibleGlyph(const Word& word) {
    for (const auto& letter : word.m_letters)
        if (IsVisibleGlyph(*letter)) return true;
    return false;
}

}  // namespace

void CMyView::ClearSelectionModes() {
    m_selection.m_hasSelBox = 0;
    m_markSelectedAlone = 0;
    m_resizeMode = 0;
}

bool CMyView::HasSelectedLetter() const {
    for (const auto& word : m_words)
        for (const auto& letter : word->m_letters)
            if (letter->m_selected && IsVisibleGlyph(*letter)) return true;
    return false;
}

// Selects every piece that shows a glyph, its hidden letters with it. The
// box is of the shown letters, so that nothing selected leaves no box.
void CMyView::OnSelectAll() {
    for (const auto& word : m_words) {
        if (!HasVisibleGlyph(*word)) continue;
        for (const auto& letter : word->m_letters) letter->m_selected = letter->m_markSelected = true;
    }
    CalcSelectionBox();
    m_selection.m_hasSelBox = HasSelectedLetter() ? 1 : 0;
    m_markSelectedAlone = 0;
    InvalidateView();
}

void CMyView::OnDeselectAll() {
    DeselectAll();
    ClearSelectionModes();
}

void CMyView::OnUpdateSelectAll(platform::CmdUI& cmdUI) const {
    cmdUI.SetCheck(false);
    cmdUI.Enable(!m_words.empty());
}

// Locked letters stay selected.
void CMyView::OnLockLetters() {
    if (!m_selection.Exists()) return;
    for (const auto& word : m_words)
        for (const auto& letter : word->m_letters)
            if (letter->m_selected && !letter->m_deleted) letter->m_locked = true;
    ClearSelectionModes();
    PushUndoSnapshot();
    InvalidateView();
}

void CMyView::OnUnlockLetters() {
    for (const auto& word : m_words)
        for (const auto& letter : word->m_letters)
            if (!letter->m_deleted) letter->m_locked = false;
    PushUndoSnapshot();
    InvalidateView();
}

// Looks for a locked letter, since Undo, Redo, Cut and Paste change which
// letters are locked.
void CMyView::OnUpdateUnlockLetters(platform::CmdUI& cmdUI) const {
    bool locked = false;
    for (const auto& word : m_words)
        for (const auto& letter : word->m_letters) locked = locked || (letter->m_locked && !letter->m_deleted);
    cmdUI.SetCheck(false);
    cmdUI.Enable(locked);
}

// Deletes the selected letters, or else the marks selected alone; deleted
// letters stay selected.
void CMyView::OnDeleteLetters() {
    if (!m_selection.Exists() && !m_markSelectedAlone) return;
    const bool letters = m_selection.Exists();
    for (const auto& word : m_words)
        for (const auto& letter : word->m_letters) {
            if (letter->m_deleted) continue;
            if (letters && letter->m_selected)
                DeleteAndPark(*letter);
            else if (!letters && letter->m_markSelected)
                DeleteAndParkMark(*letter);
        }
    ClearSelectionModes();
    PushUndoSnapshot();
    InvalidateView();
}
