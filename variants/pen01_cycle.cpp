// CycleLetterShapePen01: the next key of the letter's alternate ring, the
// side rules' writes, and the re-layout of its piece by its position.

#include "variants/letter_variants.h"
#include "variants/pen01_shape_step.h"
#include "variants/shape_entry.h"

namespace variants {
namespace {

// Writes the step on the letter and on the letter before it.
void WriteStep(const ShapeStep& step, Letters& letter, Letters* previous) {
    WriteKeyState(letter, step.letter);
    if (previous && step.previous) WriteKeyState(*previous, *step.previous);
}

}  // namespace

VariantOutcome CycleLetterShapePen01(WordList& words, int pieceIndex, int letterIndex, const LayoutSource& source) {
    Letters* letter = FindLetter(words, pieceIndex, letterIndex);
    if (!letter) return VariantOutcome::Unchanged;
    if (letter->m_deleted || letter->m_locked || !AcceptsShapeStep(*letter)) return VariantOutcome::RedrawOnly;
    if (HangsFromNext(*letter) && !FindLetter(words, pieceIndex, letterIndex + 1)) return VariantOutcome::RedrawOnly;
    Word& piece = *words[pieceIndex];
    Letters* previous = FindLetter(words, pieceIndex, letterIndex - 1);
    const KeyLetter clicked = KeyLetterOf(*letter);
    const KeyLetter before = previous ? KeyLetterOf(*previous) : KeyLetter{};
    const KeyLetter* beforeOrNull = previous ? &before : nullptr;
    switch (letter->m_positionCode) {
    case kFinal:
        WriteStep(StepFinalPen01(clicked, beforeOrNull), *letter, previous);
        RelayoutFinal(piece, letterIndex, source);
        break;
    case kIsolated:
        WriteStep(StepIsolatedPen01(clicked), *letter, previous);
        RelayoutIsolated(piece, letterIndex, source);
        break;
    case kInitial:
        WriteStep(StepInitialPen01(clicked), *letter, previous);
        RelayoutInitial(piece, letterIndex, source);
        break;
    default: {
        const ShapeStep step = StepMedialPen01(clicked, beforeOrNull);
        WriteStep(step, *letter, previous);
        // The letter before that a rule looked at takes its metrics again,
        // changed or not.
        RelayoutMedial(piece, letterIndex, source, previous && step.previous);
    }
    }
    return VariantOutcome::Changed;
}

}  // namespace variants
