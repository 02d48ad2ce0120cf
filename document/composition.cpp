/*
 * Holds the word list a person edits, its undo history and whether it needs saving. Every change
 * goes through Apply, which runs an edit on m_words and then either records a new history state
 * or, for a continuing run, replaces the state shown. Add checks the size limit first and, when
 * past it, builds the result on a copy through MakeRoom. Undo and Redo copy a history state back
 * into m_words through Show, and SavedAs ties the saved state to the history's shown id.
 */
#include "document/composition.h"

#include "document/composition_limit.h"
#include "document/droppable_letters.h"
#include "document/word_list_copy.h"

namespace {

// Gives the letters of piece `wordIndex` their real addresses.
void NumberLetters(Word& piece, size_t wordIndex) {
    for (size_t i = 0; i < piece.m_letters.size(); ++i) {
        piece.m_letters[i]->m_wordIndex = static_cast<int32_t>(wordIndex);
        piece.m_letters[i]->m_indexInWord = static_cast<int32_t>(i);
    }
}

void NumberAllLetters(WordList& words) {
    for (size_t w = 0; w < words.size(); ++w) NumberLetters(*words[w], w);
}

// Letters as the editing finds them: each at its real address, with the
// fields of the file record alone cleared, and nothing selected.
void TakeLetters(WordList& words) {
    NumberAllLetters(words);
    for (const auto& word : words)
        for (const auto& letter : word->m_letters) {
            ClearRecordOnlyFields(*letter);
            letter->m_selected = false;
            letter->m_markSelected = false;
        }
}

// Appends `pieces` to `words` after `prepare`, arranges them and numbers the
// letters by their new places.
void AppendPieces(WordList& words, WordList& pieces, const Composition::Prepare& prepare,
                  const Composition::Arrange& arrange) {
    // The list's length is taken only after prepare runs, so firstAdded and the numbers given
    // below count whatever prepare added or removed.
    if (prepare) prepare(words);
    const size_t firstAdded = words.size();
    for (auto& piece : pieces) {
        NumberLetters(*piece, words.size());
        words.push_back(std::move(piece));
    }
    // Without arrange, the numbers given while appending stand; arrange may reorder the list, so
    // every letter is then numbered again by its final place.
    if (!arrange) return;
    arrange(words, firstAdded);
    NumberAllLetters(words);
}

}  // namespace

Composition::Composition() {
    m_history.Reset(m_words);
    SavedAs(SavedState::Unchanged);
}

void Composition::Load(WordList words) {
    m_words = std::move(words);
    TakeLetters(m_words);
    m_history.Reset(m_words);
    SavedAs(SavedState::Unchanged);
}

void Composition::SavedAs(SavedState saved) {
    m_saved = saved;
    m_savedId = m_history.ShownId();
    m_savedAs = saved;
    m_run.reset();
}

void Composition::MarkSaved() { SavedAs(SavedState::Unchanged); }

bool Composition::Apply(const Edit& edit, std::optional<uint64_t> run) {
    if (!edit(m_words)) return false;
    // A run grows the shown step only when its key matches the one last recorded; a missing key
    // never does. Two Apply calls with run 5 make one step, but a save, undo or redo in between
    // resets m_run, so the second records a step of its own.
    const bool growsShownStep = run && run == m_run;
    if (growsShownStep)
        m_history.ReplaceShown(m_words);
    else
        m_history.Record(m_words);
    MarkChanged();
    m_run = run;
    return true;
}

std::optional<std::string> Composition::Add(WordList pieces, const Prepare& prepare, const Arrange& arrange) {
    const CompositionSize now = SizeOf(m_words), added = SizeOf(pieces);
    std::optional<WordList> made;
    if (!WithinLimit({now.pieces + added.pieces, now.letters + added.letters})) {
        made.emplace();
        if (auto refusal = MakeRoom(pieces, prepare, arrange, *made)) return refusal;
    }
    Apply([&](WordList& words) {
        if (made)
            words = std::move(*made);
        else
            AppendPieces(words, pieces, prepare, arrange);
        return true;
    });
    return std::nullopt;
}

// The edit is made on a copy, so that a refusal leaves every letter as it
// was, its selection included.
std::optional<std::string> Composition::MakeRoom(WordList& pieces, const Prepare& prepare, const Arrange& arrange,
                                                WordList& made) const {
    CopyWordList(m_words, made);
    AppendPieces(made, pieces, prepare, arrange);
    DropDeletedPieces(made);
    NumberAllLetters(made);
    return RefusalToGrow(KeptSize(m_words), SizeOf(made));
}

void Composition::Show(const WordList& state) {
    m_words.clear();
    CopyWordList(state, m_words);
    // Coming back to the saved id brings back the state as saved: save, edit, then undo gives
    // Unchanged again; any other state counts as Changed.
    m_saved = m_history.ShownId() == m_savedId ? m_savedAs : SavedState::Changed;
    m_run.reset();
}

void Composition::MarkWritten() { SavedAs(m_saved == SavedState::Changed ? SavedState::Written : m_saved); }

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
