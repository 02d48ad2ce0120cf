#include "document/composition.h"

#include "document/composition_limit.h"
#include "document/word_list_copy.h"

namespace {

// The starting composition, below every recorded edit.
constexpr size_t kBaseSnapshots = 1;

// Gives the letters of piece `wordIndex` their real addresses.
void NumberLetters(Word& piece, size_t wordIndex) {
    for (size_t i = 0; i < piece.m_letters.size(); ++i) {
        piece.m_letters[i]->m_wordIndex = static_cast<int32_t>(wordIndex);
        piece.m_letters[i]->m_indexInWord = static_cast<int32_t>(i);
    }
}

// Letters as the editing finds them: each at its real address, with the
// fields of the file record alone cleared, and nothing selected.
void TakeLetters(WordList& words) {
    for (size_t w = 0; w < words.size(); ++w) {
        NumberLetters(*words[w], w);
        for (const auto& letter : words[w]->m_letters) {
            ClearRecordOnlyFields(*letter);
            letter->m_selected = false;
            letter->m_markSelected = false;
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

std::optional<std::string> Composition::Add(WordList pieces, const Prepare& prepare) {
    const CompositionSize now = SizeOf(m_words), added = SizeOf(pieces);
    if (auto refusal = RefusalToGrow({now.pieces + added.pieces, now.letters + added.letters})) return refusal;
    Apply([&](WordList& words) {
        if (prepare) prepare(words);
        for (auto& piece : pieces) {
            NumberLetters(*piece, words.size());
            words.push_back(std::move(piece));
        }
        return true;
    });
    return std::nullopt;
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
