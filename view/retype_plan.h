#pragma once
// What a confirmed Edit Word changes. Each changed part of the edited text
// is laid out in place of the letters of the texts it stands for, from where
// the first of them started; the pieces it is laid out as take the place of
// those texts in the word list, and their emptied pieces go to the end of
// it. The letters that went on after them, up to the next text, follow the
// part's new end: on its line by how far the end moved, on later lines by
// how far the lines moved.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "document/word.h"
#include "shaper/pens.h"
#include "view/retype_start.h"

// A letter by its piece's index in the word list and its index in the piece.
struct LetterAddress {
    size_t word;
    size_t index;
};

struct RetypedPart {
    std::u16string text;
    std::optional<PenStart> start;          // none: from the view's pen position
    std::optional<PenStart> oldEnd;         // where its texts left the pen
    std::vector<LetterAddress> retyped;     // the letters it takes the place of
    std::vector<size_t> pieces;             // the pieces they lie in, ascending
    std::vector<LetterAddress> sameLine;    // the letters after them on their line
    std::vector<LetterAddress> laterLines;  // and on the lines after it
};

// The changed parts of `edited`, laid out with `pen` as the text of the
// selected letters of `words`; none when nothing changes.
std::vector<RetypedPart> PlanRetype(const WordList& words, const std::u16string& edited, const shaper::Pen& pen);

// Deletes each part's letters and moves those after them by how far the
// end moved: to `newEnds[i]` from part i's old end.
void DeleteAndFollow(WordList& words, const std::vector<RetypedPart>& parts, const std::vector<PenStart>& newEnds);

// Moves the pieces appended from `firstAdded` on, `counts[i]` of them for
// part i in order, to the place of its first emptied piece (or after its
// last piece when none is emptied), and the emptied pieces to the end.
void PutInPlace(WordList& words, size_t firstAdded, const std::vector<RetypedPart>& parts,
                const std::vector<size_t>& counts);
