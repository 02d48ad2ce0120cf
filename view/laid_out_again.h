#pragma once
// Letters laid out again as their pen laid them out, to tell where that pen
// stood: the text they stand for, each letter with the shape it has. A pen
// chooses a letter's shape after the pieces before it too (a reh after a lone
// dal takes another shape), and a word retyped before it, or a new shape
// given to it, leaves a letter with a shape that the text alone would not
// give it; its place follows the shape it has.

#include <memory>
#include <span>
#include <vector>

#include "document/letters.h"
#include "shaper/shaping_run.h"

using LaidOutLetters = std::vector<std::unique_ptr<Letters>>;

struct LaidOutAgain {
    LaidOutLetters letters;     // one for each, in order, where their text makes as many
    shaper::ShapingResult end;  // where the pen and the baseline ended
};

// `letters`, in order, laid out again from (penX, baselineY) at glyph scale
// `scale` with the pen of the first of them. A letter that holds another
// place in its piece than it did (the letters beside it in its piece are not
// among `letters`) takes the shape its pen chooses. A piece whose shapes
// differ from those its pen chooses is placed from the piece advance of its
// letters as they are.
LaidOutAgain LayOutAgain(std::span<const Letters* const> letters, float penX, float baselineY, float scale);
