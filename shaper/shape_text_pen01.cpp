/*
 * Runs pen 01's shaping as three passes over one word list: the text is appended as new pieces,
 * their glyphs are chosen, and they are placed. The index of the first new piece ties the later
 * passes to the new pieces only, leaving earlier pieces untouched.
 */
#include "shaper/shape_text_pen01.h"

#include <utility>

#include "shaper/pen01_choice.h"
#include "shaper/pen01_placement.h"
#include "shaper/pens.h"
#include "shaper/segmentation.h"

namespace shaper {

size_t AppendTextPen01(const ShapingInput& input, WordList& words) {
    const size_t firstNew = words.size();
    LetterList letters = SegmentText(input.text, static_cast<int>(firstNew), input.wordGap, kPen01Segmentation);
    AppendPieces(words, std::move(letters), kPen01Number);
    return firstNew;
}

void ChoosePiecesPen01(WordList& words, size_t firstNew, float glyphScale) {
    // The same state object goes to every new piece in order, together with the piece's position
    // counted from the run's first piece.
    Pen01ChoiceState state(glyphScale);
    for (size_t p = firstNew; p < words.size(); ++p)
        ChoosePiecePen01(*words[p], static_cast<int>(p - firstNew), state);
}

ShapingResult PlacePiecesPen01(const ShapingInput& input, WordList& words, size_t firstNew) {
    Pen01Placer placer(input);
    return PlacePieces(placer, words, firstNew);
}

ShapingResult ShapeTextPen01(const ShapingInput& input, WordList& words) {
    const size_t firstNew = AppendTextPen01(input, words);
    ChoosePiecesPen01(words, firstNew, input.glyphScale);
    return PlacePiecesPen01(input, words, firstNew);
}

}  // namespace shaper
