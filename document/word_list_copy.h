#pragma once
// Deep copies between word lists: the composition, its undo and redo
// snapshots and the word clipboard never share a piece or a letter.

#include <memory>

#include "document/word.h"

// Gives the fields kept only for the file record a new letter's values: a
// letter being edited has not been saved.
void ClearRecordOnlyFields(Letters& letter);

// A new letter with every field of `source` from m_code to m_metrics; the
// fields kept only for the file record start as a new letter's.
std::unique_ptr<Letters> CopyLetter(const Letters& source);

// Appends to `destination` a copy of every piece of `source`, in order, each
// with copies of all its letters (deleted ones included).
void CopyWordList(const WordList& source, WordList& destination);
