#include "document/composition.h"

#include "document/word_list_copy.h"

namespace {

// The starting composition, below every recorded edit.
constexpr size_t kBaseSnapshots = 1;

// Letters as the editing finds them: each at its real address, with the
// fields of the file record alone cleared, and nothing selected.
void TakeLetters(WordList& words) {
    for (size_t w = 0; w < words.size(); ++w) {
        auto& letters = words[w]->m_letters;
        for (size_t i = 0; i < letters.size(); ++i) {
            letters[i]->m_wordIndex = static_cast<int32_t>(w);
            letters[i]->m_indexInWord = static_cast<int32_t>(i);
            ClearRecordOnlyFields(*letters[i]);
            letters[i]->m_selected = false;
            letters[i]->m_markSelected = false;
        }
    }
}

}  // namespace

Composition::Composition() { PushSnapshot(); }

void Composition::Load(WordList words) {
    m_words = std::move(words);
    TakeLetters(m_words);
    m_undoStack.clear();
    m_redoStack.clear();
    PushSnapshot();
    m_saved = SavedState::Unchanged;
    m_run.reset();
}

void Composition::PushSnapshot() {
    UndoRedo snapshot;
    CopyWordList(m_words, snapshot.m_words);
    m_undoStack.push_back(std::move(snapshot));
}

void Composition::PushUndoSnapshot() {
    MarkChanged();
    m_redoStack.clear();
    PushSnapshot();
    m_run.reset();
}

bool Composition::Apply(const Edit& edit, std::optional<uint64_t> run) {
    if (!edit(m_words)) return false;
    const bool growsTopStep = run && run == m_run;
    if (growsTopStep) m_undoStack.pop_back();
    PushUndoSnapshot();
    m_run = run;
    return true;
}

void Composition::Show(const UndoRedo& snapshot) {
    m_words.clear();
    CopyWordList(snapshot.m_words, m_words);
    MarkChanged();
    m_run.reset();
}

void Composition::MarkWritten() {
    if (m_saved == SavedState::Changed) m_saved = SavedState::Written;
    m_run.reset();
}

bool Composition::CanUndo() const { return m_undoStack.size() > kBaseSnapshots; }

bool Composition::Undo() {
    if (!CanUndo()) return false;
    m_redoStack.push_back(std::move(m_undoStack.back()));
    m_undoStack.pop_back();
    Show(m_undoStack.back());
    return true;
}

bool Composition::Redo() {
    if (!CanRedo()) return false;
    Show(m_redoStack.back());
    m_undoStack.push_back(std::move(m_redoStack.back()));
    m_redoStack.pop_back();
    return true;
}
