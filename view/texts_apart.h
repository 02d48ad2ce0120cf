#pragma once
// Texts typed apart on one line. The letters keep no mark of where a text
// was typed, so the pieces' places tell: a piece that does not start where
// the pen, laying the text before it out, was left begins a text of its own.

#include "document/word.h"
#include "view/retyped_letters.h"

// Adds to `retyped.textStarts` every piece that follows another on its line
// (no line break and no text start between them) but does not stand where its
// pen puts it after that one; a piece that no pen draws stands where it was
// typed. `words` is the list the letters lie in. Where the places cannot
// tell (a piece only partly retyped, pieces that no pen draws from the
// line's start), the piece goes on with the text before it.
void FindTextsTypedApart(const WordList& words, Retyped& retyped);
