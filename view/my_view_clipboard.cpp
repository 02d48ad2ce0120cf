// Cut, Copy and Paste through the word clipboard that all documents share,
// and the Edit menu that the keyboard asks for.

#include <algorithm>
#include <unordered_set>

#include "document/word_list_copy.h"
#include "platform/base/ui_services.h"
#include "resources/command_ids.h"
#include "view/letter_text.h"
#include "view/my_view.h"
#include "view/retyped_letters.h"

namespace {

// How far pasted letters land right of and below their clipboard copies.
constexpr float kPasteOffset = 20.0f;

// A line break stays parked and deleted, as the shaper leaves it.
std::unique_ptr<Letters> PastedCopy(const Letters& source) {
    std::unique_ptr<Letters> copy = CopyLetter(source);
    if (IsLineBreak(source)) return copy;
    copy->m_x += kPasteOffset;
    copy->m_y += kPasteOffset;
    copy->m_markX += kPasteOffset;
    copy->m_markY += kPasteOffset;
    copy->m_deleted = false;
    if (copy->m_highlight) copy->m_hasShapeAlternates = false;
    copy->m_highlight = false;
    return copy;
}

// The pasted pieces take the place of the selection; the view reads it again
// from the letters after the paste.
void DeselectLetters(WordList& words) {
    for (const auto& word : words)
        for (const auto& letter : word->m_letters) letter->m_selected = letter->m_markSelected = false;
}

}  // namespace

// The line breaks of the texts of the selected letters, as Edit Word finds
// them, go along with them, so that a paste keeps their lines.
size_t CMyView::FillClipboard(WordList& words, bool cut) {
    const Retyped texts = FindRetyped(words);
    const std::unordered_set<const Letters*> lineBreaks(texts.letters.begin(), texts.letters.end());
    WordList& clipboard = services_.WordClipboard();
    clipboard.clear();
    size_t taken = 0;
    for (const auto& word : words) {
        auto piece = std::make_unique<Word>();
        for (const auto& letter : word->m_letters) {
            if (IsLineBreak(*letter) && lineBreaks.count(letter.get())) {
                piece->m_letters.push_back(CopyLetter(*letter));
                continue;
            }
            if (!letter->m_selected || letter->m_deleted) continue;
            if (cut) {
                letter->m_deleted = true;
                letter->m_selected = false;
                letter->m_markSelected = false;
            }
            piece->m_letters.push_back(CopyLetter(*letter));
        }
        if (piece->m_letters.empty()) continue;
        taken += static_cast<size_t>(std::count_if(piece->m_letters.begin(), piece->m_letters.end(),
                                                   [](const auto& letter) { return !IsLineBreak(*letter); }));
        clipboard.push_back(std::move(piece));
    }
    if (taken == 0) clipboard.clear();
    return taken;
}

void CMyView::OnEditCut() {
    if (!selection_.HasSelBox()) return;
    ApplyEdit([this](WordList& words) { return FillClipboard(words, true) > 0; });
}

void CMyView::OnEditCopy() {
    if (selection_.HasSelBox()) FillClipboard(Words(), false);
}

// The pasted letters are numbered by their places in this view's list and
// selected as their clipboard copies are, in place of what was selected. A
// paste the composition cannot take keeps the selection too.
void CMyView::OnEditPaste() {
    const WordList& clipboard = services_.WordClipboard();
    if (clipboard.empty()) return;
    WordList pasted;
    pasted.reserve(clipboard.size());
    for (const auto& source : clipboard) {
        auto& piece = pasted.emplace_back(std::make_unique<Word>())->m_letters;
        piece.reserve(source->m_letters.size());
        for (const auto& letter : source->m_letters) piece.push_back(PastedCopy(*letter));
    }
    if (AddPieces(std::move(pasted), DeselectLetters)) selection_.Replaced();
}

void CMyView::OnUpdateNeedsSelection(platform::CmdUI& cmdUI) const {
    cmdUI.SetCheck(false);
    cmdUI.Enable(selection_.HasSelBox());
}

void CMyView::OnUpdateEditPaste(platform::CmdUI& cmdUI) const {
    cmdUI.SetCheck(false);
    cmdUI.Enable(!services_.WordClipboard().empty());
}

// The keyboard gives no point: the menu opens over the middle of the view.
void CMyView::OnContextMenu(Point) {
    if (GetWindow()) GetWindow()->ShowContextMenu(IDR_POPUP_EDIT, ViewCenterOnScreen());
}
