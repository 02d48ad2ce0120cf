#pragma once
// The deleted letters a composition can do without. Deleting a letter only
// marks it deleted: it stays in its piece, in the undo history and in the
// file. When the composition needs room for an edit, it drops the pieces
// that show no letter. A line break is a deleted letter of a piece of its
// own from the start; it belongs to text still shown while no deleted letter
// stands next to it (other line breaks aside), and then stays, as Edit Word
// gives it back. Deleted letters of a piece that still shows one stay too: a
// new shape of a letter places its neighbours in the piece, deleted or not.


#include "document/composition_limit.h"
#include "document/word.h"

// The size `words` keeps once it drops what it can.
CompositionSize KeptSize(const WordList& words);

// Drops every piece that keeps nothing. The letters left keep the addresses
// they had; the caller numbers them anew.
void DropDeletedPieces(WordList& words);
