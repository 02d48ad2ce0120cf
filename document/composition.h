#pragma once
// What a person edits in one document: the pieces on the canvas, the undo
// and redo history of them, and its saved state. The document owns it; its
// view edits it.
//
// Every recorded edit records a copy of the whole word list; Undo and Redo
// step through the history and show copies of its states. The oldest state
// is the composition as it was loaded or started, until the history drops
// it to stay within its bound (undo_history.h).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "document/undo_history.h"
#include "document/word.h"

class Composition {
public:
    Composition();

    // Takes `words` as the starting composition: the letters get their real
    // addresses (a file may hold any) and lose the fields of the file record
    // alone, the history starts over with them as its only state, and
    // nothing counts as changed.
    void Load(WordList words);

    // An edit of the word list; it says whether it changed anything to record.
    using Edit = std::function<bool(WordList&)>;
    // Applies `edit` to m_words and records it as one undo step. Edits of one
    // run (the same `run` key, with nothing else recorded in between) make
    // one step together: the first records it, the others fold into it.
    // False when the edit changed nothing.
    bool Apply(const Edit& edit, std::optional<uint64_t> run = std::nullopt);

    // Appends `pieces` to the word list as one undo step, numbering their
    // letters by their new places, after `prepare` (when given) changed the
    // list in the same step; `prepare` changes nothing but the list it is
    // given. When the composition would grow past its limit
    // (composition_limit.h), it first drops the deleted letters it can do
    // without (droppable_letters.h), in the same step; when it would still
    // grow past it, nothing changes: the result says why, for the user.
    // `arrange`, when given, then orders the list, the pieces appended from
    // index `firstAdded` on, without adding or dropping a piece; the letters
    // are numbered by their places after it.
    using Prepare = std::function<void(WordList&)>;
    using Arrange = std::function<void(WordList& words, size_t firstAdded)>;
    [[nodiscard]] std::optional<std::string> Add(WordList pieces, const Prepare& prepare = nullptr,
                                                 const Arrange& arrange = nullptr);

    // Brings back the state before the one shown, or the one last undone:
    // a change, unless it is the state last saved, opened or started with,
    // which is as unchanged as it was then. False when there is nothing to
    // undo or redo.
    bool Undo();
    bool Redo();
    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }
    // The heap the undo and redo history holds.
    size_t HistoryBytes() const { return m_history.HeldBytes(); }

    // Changed since it was started, opened or last written: closing asks to save.
    bool IsModified() const { return m_saved == SavedState::Changed; }
    // Nothing to save: Save is offered only while this is false.
    bool UnchangedSinceSave() const { return m_saved == SavedState::Unchanged; }
    // Marks it changed, as an edit does.
    void MarkChanged() { m_saved = SavedState::Changed; }
    // Saved to the document's own path: nothing left to save, and the next
    // edit starts a step of its own.
    void MarkSaved();
    // Written by a save that leaves Save offered (Save As, the save on
    // closing): no longer modified, Save stays as it was, and the next edit
    // starts a step of its own.
    void MarkWritten();

    WordList m_words;

private:
    enum class SavedState {
        Unchanged,  // as started, opened or saved to its own path
        Written,    // written since its last change, with Save still offered
        Changed,    // edited since it was started, opened or last written
    };

    // Shows a copy of a state of the history.
    void Show(const WordList& state);
    // The state shown is the one saved, as `saved`; the next edit starts a
    // step of its own.
    void SavedAs(SavedState saved);
    // `pieces` after `prepare`, appended to a copy of m_words and arranged, with the
    // deleted letters it can do without dropped, when that fits the limit.
    std::optional<std::string> MakeRoom(WordList& pieces, const Prepare& prepare, const Arrange& arrange,
                                        WordList& made) const;

    UndoHistory m_history;
    SavedState m_saved = SavedState::Unchanged;
    // The state of the history last saved, opened or started with, and how
    // it was saved: Undo and Redo that come back to it come back to that.
    uint64_t m_savedId = 0;
    SavedState m_savedAs = SavedState::Unchanged;
    std::optional<uint64_t> m_run;  // the run the state shown records, while it may grow
};
