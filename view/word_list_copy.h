#pragma once
// Deep copies between word lists: the view's composition, its undo and redo
// snapshots, the document's loaded pieces and the word clipboard never share
// a piece or a letter.

#include <memory>

#include "document/word.h"

// A new letter with every field of `source` from m_code to m_metrics; the
// fields kept only for the file record start as a new letter's.
std::unique_ptr<Letters> CopyLetter(const Letters& source);

// Appends to `destination` a copy of every piece of `source`, in order, each
// with copies of all its letters (deleted ones included).
void CopyWordList(const WordList& source, WordList& destination);

// One undo or redo snapshot: a whole composition.
class UndoRedo {
public:
    // Releases the snapshot's pieces and their letters.
    void DestroySnapshot() { m_words.clear(); }

    WordList m_words;
};

using SnapshotStack = std::vector<std::unique_ptr<UndoRedo>>;
