#pragma once
// Pass 4 of a pen-01 run: placing letters, pieces and marks on the canvas.

#include "document/word.h"

namespace shaper {

struct Pen01Placer {
    float pen;         // where the next piece attaches
    float runStart;    // where a line break sends the pen back to
    float gap;         // the word gap
    float glyphScale;  // every placed letter's and mark's scale
    float& baselineY;  // the run's baseline, moved by line breaks

    // Places the letters of `word` from the last to the first, with their marks.
    void PlacePiece(Word& word);
};

}  // namespace shaper
