/*
 * Runs the pen-01 glyph choice over one piece. The state is told the piece has begun, then told a
 * letter has begun before each letter ChoosePiece passes to the callback, and that letter is
 * routed by its position code.
 */
#include "shaper/pen01_choice.h"

#include "shaper/pen01_final_forms.h"
#include "shaper/pen01_joined_forms.h"

namespace shaper {

namespace {

void ChooseKey(Word& word, size_t index, Pen01ChoiceState& state) {
    switch (word.m_letters[index]->m_positionCode) {
        case kIsolated:
            ChooseIsolatedPen01(*word.m_letters[index], state);
            break;
        case kFinal:
            ChooseFinalPen01(word, state);
            break;
        case kMedial:
            ChooseMedialPen01(word, index, state);
            break;
        case kInitial:
            ChooseInitialPen01(word, state);
            break;
        // Letters with any other position code get no key from this pass.
        default:
            break;
    }
}

}  // namespace

void ChoosePiecePen01(Word& word, int pieceOrdinal, Pen01ChoiceState& state) {
    // StartPiece must run before any letter is chosen, so that a lone-dal mark from two pieces
    // back is already dropped when the piece's letters read it.
    state.StartPiece(pieceOrdinal);
    ChoosePiece(word, state.GlyphScale(), [&state](Word& piece, size_t index) {
        state.StartLetter();
        ChooseKey(piece, index, state);
    });
}

}  // namespace shaper
