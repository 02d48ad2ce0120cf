#pragma once
// Edits of the selected letters, as functions over a word list: moving,
// nudging, locking, unlocking and deleting. The view applies each through
// the composition, which records it as one undo step, and repaints.

#include "document/word.h"

// Moves every selected letter with its mark, whatever else it is.
void MoveSelected(WordList& words, float dx, float dy);
// Moves every selected mark; its letter stays.
void MoveSelectedMarks(WordList& words, float dx, float dy);
// Nudges the selected letters that are neither locked nor deleted with
// their marks, and the selected marks of other such letters.
void NudgeSelected(WordList& words, float dx, float dy);
// Locks every selected letter that is not deleted; it stays selected.
void LockSelected(WordList& words);
// Unlocks every letter that is not deleted, selected or not.
void UnlockAll(WordList& words);
// Deletes every selected letter that is not deleted yet; it stays selected.
void DeleteSelected(WordList& words);
// Deletes the selected marks of the letters that are not deleted.
void DeleteSelectedMarks(WordList& words);
// Whether a letter that is not deleted is locked.
bool AnyLocked(const WordList& words);
