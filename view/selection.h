#pragma once
// Selecting whole pieces and measuring the selection, over a word list.
//
// The boxes measured take a letter's glyph box and, when it has a mark that
// is not deleted, the mark's box at the letter's glyph scale. Deleted letters
// and letters without a glyph count in no box: a deleted letter may be parked
// far away, and a letter without a glyph has no box.

#include <optional>

#include "document/word.h"
#include "view/selection_box.h"

// Selects every letter of `word`, with its mark unless the mark is deleted.
void SelectWord(Word& word);
// Clears the selection of every letter of `word` and of its mark.
void DeselectWord(Word& word);

// Whether any letter is selected.
bool AnySelected(const WordList& words);

// Clears the selection of every letter and mark; gives the box of those that
// were selected.
std::optional<LogicalBox> ClearSelection(WordList& words);

// The box of the selected letters that are neither locked nor deleted, with
// their marks, which become selected too.
std::optional<LogicalBox> SelectedLettersBox(WordList& words);

// Selects every letter of each piece that holds a selected letter which is
// neither locked nor deleted; gives the box of those pieces.
std::optional<LogicalBox> ExtendSelectionToWords(WordList& words);

// Selects each piece that has a letter, neither locked nor deleted, whose box
// centre lies strictly inside `band`;
// gives the box of those pieces.
std::optional<LogicalBox> SelectWordsInBand(WordList& words, const LogicalBox& band);
