/*
 * Runs pen 10's shaping: segmentation by pen 10's rules, glyph choice piece by piece with one
 * shared state, then placement from the first new piece. The placement step is also callable on
 * its own.
 */
#include "shaper/shape_text_pen10.h"

#include <utility>

#include "shaper/pen10_choice.h"
#include "shaper/pen10_placement.h"
#include "shaper/pens.h"
#include "shaper/segmentation.h"

namespace shaper {

ShapingResult ShapeTextPen10(const ShapingInput& input, WordList& words) {
    const size_t firstNew = words.size();
    LetterList letters = SegmentText(input.text, static_cast<int>(firstNew), input.wordGap, kPen10Segmentation);
    AppendPieces(words, std::move(letters), kPen10Number);
    Pen10ChoiceState state(input.glyphScale);
    // Unlike pen 01's choice pass, this one passes no position within the run, only the shared
    // state.
    for (size_t p = firstNew; p < words.size(); ++p) ChoosePiecePen10(*words[p], state);
    return PlacePiecesPen10(input, words, firstNew);
}

ShapingResult PlacePiecesPen10(const ShapingInput& input, WordList& words, size_t firstNew) {
    Pen10Placer placer(input);
    return PlacePieces(placer, words, firstNew);
}

}  // namespace shaper
