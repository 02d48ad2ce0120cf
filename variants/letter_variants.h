#pragma once
// The variant operations on one letter of a word list, given as its piece's
// index in the list and its index in the piece: the next alternate shape, and
// the stretched join with the next letter, for the letter's pen. They change
// keys and place the piece again; the caller pushes the undo snapshot and
// redraws as the outcome says.

#include <cstdint>

#include "document/word.h"
#include "shaper/pens.h"
#include "variants/piece_layout.h"

namespace variants {

using shaper::kPen10Number;

enum class VariantOutcome {
    Unchanged,   // refused: nothing to redraw, no snapshot
    RedrawOnly,  // refused: redraw, no snapshot
    Changed,     // the piece was placed again: one snapshot, redraw
};

// The letter at (piece, letter) of `words`, or null when either index is out
// of range (a file may hold any indices).
Letters* FindLetter(WordList& words, int piece, int letter);

// By the letter's pen: pen "10" letters take the pen-10 routines.
VariantOutcome CycleLetterShape(WordList& words, int piece, int letter, const LayoutSource& source);
VariantOutcome ToggleStretch(WordList& words, int piece, int letter, const LayoutSource& source);

VariantOutcome CycleLetterShapePen01(WordList& words, int piece, int letter, const LayoutSource& source);
VariantOutcome ToggleStretchPen01(WordList& words, int piece, int letter, const LayoutSource& source);
VariantOutcome CycleLetterShapePen10(WordList& words, int piece, int letter, const LayoutSource& source);
VariantOutcome ToggleStretchPen10(WordList& words, int piece, int letter, const LayoutSource& source);

}  // namespace variants
