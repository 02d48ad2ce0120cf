#pragma once
// What a person edits in one document: the pieces on the canvas, the undo
// and redo snapshots of them, and whether they changed since the last save.
// The document owns it; its view edits it.
//
// Every recorded edit pushes a copy of the whole word list; Undo and Redo
// move snapshots between the two stacks and show copies of them. The bottom
// of the undo stack is the composition as it was loaded or started.

#include <memory>
#include <vector>

#include "document/word.h"

class Composition {
public:
    Composition();

    // Takes `words` as the starting composition: the letters get their real
    // addresses (a file may hold any) and lose the fields of the file record
    // alone, the history starts over with them at its bottom, and nothing
    // counts as changed.
    void Load(WordList words);

    // Records an edit of m_words: marks it changed, drops the redo history
    // and pushes a copy of m_words.
    void PushUndoSnapshot();
    // Brings back the snapshot below the top, or the one last undone; both
    // count as a change. False when there is nothing to undo or redo.
    bool Undo();
    bool Redo();
    bool CanUndo() const;
    bool CanRedo() const { return !m_redoStack.empty(); }

    bool IsModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

    WordList m_words;

private:
    // One undo or redo snapshot: a copy of the whole word list.
    struct UndoRedo {
        WordList m_words;
    };
    using SnapshotStack = std::vector<UndoRedo>;

    void Show(const UndoRedo& snapshot);
    void PushSnapshot();

    SnapshotStack m_undoStack;
    SnapshotStack m_redoStack;
    bool m_modified = false;
};
