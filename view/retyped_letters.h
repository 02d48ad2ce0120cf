#pragma once
// The letters that Edit Word retypes, and where the texts they were typed in
// start. The letters keep no mark of where a text ended, so a line break
// before a letter is told from the letters' places: the shaper starts every
// new line of a text where the text started across, one line below the line
// before, while a text typed apart starts at its own click.

#include <cstddef>
#include <string>
#include <vector>

#include "document/word.h"

struct Retyped {
    // In word-list order, with the line breaks between and after them: a
    // line break counts when the letters beside it (other line breaks aside)
    // are not deleted, or, after the last, when no letter follows, so the
    // parked line breaks of a text retyped before stay out.
    std::vector<const Letters*> letters;
    // For each of `letters`, the index of its piece in the word list.
    std::vector<size_t> pieces;
    // The indices of `letters` that start a text typed apart from the
    // letters before them, in ascending order.
    std::vector<size_t> textStarts;
};

// The selected letters that are neither locked nor deleted and have a
// character, with the line breaks their texts hold: those right before the
// first of them that its text started with, those between them, and those
// that the text of the last ended with. Where the places cannot tell whose
// line breaks come before a letter, the blanks it records stay blanks: the
// line break right after another text's letter is that text's. A line that
// no pen draws has no place: it goes on with the text before its line
// breaks unless the drawn lines around it tell otherwise. A piece that does
// not stand where the text before it left the pen starts a text of its own
// (texts_apart.h).
Retyped FindRetyped(const WordList& words);

// The same for every letter that a text holds, selected or not: those that
// are neither deleted nor line breaks and have a character.
Retyped FindTypedTexts(const WordList& words);
