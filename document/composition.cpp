#include "document/composition.h"

#include "document/composition_limit.h"
#include "document/word_list_copy.h"

namespace {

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

// Appends `pieces` to `words` after `prepare`, numbered by their new places.
void AppendPieces(WordList& words, WordList& pieces, const Composition::Prepare& prepare) {
    if (prepare) prepare(words);
    for (auto& piece : pieces) {
        NumberLetters(*piece, words.size());
        words.push_back(std::move(piece));
    }
}

}  // namespace

Composition::Composition() { m_history.Reset(m_words); }

void Composition::Load(WordList words) {
    m_words = std::move(words);
    TakeLetters(m_words);
    m_history.Reset(m_words);
    m_saved = SavedState::Unchanged;
    m_run.reset();
}

bool Composition::Apply(const Edit& edit, std::optional<uint64_t> run) {
    if (!edit(m_words)) return false;
    const bool growsShownStep = run && run == m_run;
    if (growsShownStep)
        m_history.ReplaceShown(m_words);
    else
        m_history.Record(m_words);
    MarkChanged();
    m_run = run;
    return true;
}

std::optional<std::string> Composition::Add(WordList pieces, const Prepare& prepare) {
    const CompositionSize now = SizeOf(m_words), added = SizeOf(pieces);
    if (auto refusal = RefusalToGrow({now.pieces + added.pieces, now.letters + added.letters})) return refusal;
    Apply([&](WordList& words) {
        AppendPieces(words, pieces, prepare);
        return true;
    });
    return std::nullopt;
}

void Composition::Show(const WordList& state) {
    m_words.clear();
    CopyWordList(state, m_words);
    MarkChanged();
    m_run.reset();
}

void Composition::MarkWritten() {
    if (m_saved == SavedState::Changed) m_saved = SavedState::Written;
    m_run.reset();
}

bool Composition::Undo() {
    const WordList* state = m_history.Undo();
    if (state) Show(*state);
    return state != nullptr;
}

bool Composition::Redo() {
    const WordList* state = m_history.Redo();
    if (state) Show(*state);
    return state != nullptr;
}
