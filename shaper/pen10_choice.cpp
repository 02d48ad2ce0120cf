/*
 * Runs pen-10 glyph choice for each letter of a piece: ChoosePiece calls back once per letter, and
 * the letter's position code picks the isolated, final, medial or initial chooser.
 */
#include "shaper/pen10_choice.h"

#include "shaper/pen10_final_forms.h"
#include "shaper/pen10_joined_forms.h"
#include "shaper/piece_choice.h"

namespace shaper {

namespace {

void ChooseKey(Word& word, size_t index, Pen10ChoiceState& state) {
    switch (word.m_letters[index]->m_positionCode) {
        case kIsolated:
            ChooseIsolatedPen10(*word.m_letters[index]);
            break;
        case kFinal:
            ChooseFinalPen10(word, state);
            break;
        case kMedial:
            ChooseMedialPen10(word, index, state);
            break;
        case kInitial:
            ChooseInitialPen10(word, state);
            break;
        // Any other position code leaves the letter's key untouched.
        default:
            break;
    }
}

}  // namespace

void ChoosePiecePen10(Word& word, Pen10ChoiceState& state) {
    ChoosePiece(word, state.GlyphScale(), [&state](Word& piece, size_t index) {
        // Aging comes first, so a mark set while choosing the previous letter reads as seen here.
        state.StartLetter();
        ChooseKey(piece, index, state);
    });
}

}  // namespace shaper
