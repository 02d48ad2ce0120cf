// CycleLetterShapePen10: the next key of the letter's alternate ring, the
// rewrite of the letter before a final yeh or noon that changes family or
// before a stretched medial seen, and the re-layout of its piece.

#include "variants/letter_variants.h"
#include "variants/pen10_layout.h"
#include "variants/pen10_shape_keys.h"
#include "variants/shape_entry.h"

namespace variants {
namespace {

std::optional<int> KeyOf(const Letters* letter) {
    return letter ? std::optional<int>(letter->m_glyphKey) : std::nullopt;
}

void StepFinal(Word& piece, int i, Letters* previous, const LayoutSource& source) {
    Letters& letter = *piece.m_letters[i];
    const KeyStep step = StepFinalPen10(letter.m_code, letter.m_glyphKey, KeyOf(previous));
    letter.m_glyphKey = step.key;
    if (previous && step.previousKey) previous->m_glyphKey = *step.previousKey;
    RelayoutFinalKeepingCentre(piece, i, source);
    PlaceFinalMarkPen10(letter, source);
}

void StepIsolated(Word& piece, int i, const LayoutSource& source) {
    Letters& letter = *piece.m_letters[i];
    letter.m_glyphKey = StepIsolatedPen10(letter.m_code, letter.m_glyphKey);
    RelayoutIsolated(piece, i, source);
    if (letter.m_hasMark) PlaceIsolatedMarkPen10(letter, source);
}

// The letter before a stretched medial seen takes its metrics again, after
// every mark's centre was taken.
void StepMedial(Word& piece, int i, Letters& previous, const LayoutSource& source) {
    Letters& letter = *piece.m_letters[i];
    const KeyStep step = StepMedialPen10(letter.m_glyphKey, previous.m_glyphKey);
    letter.m_glyphKey = step.key;
    if (step.previousKey) previous.m_glyphKey = *step.previousKey;
    RelayoutMedial(piece, i, source, step.previousKey.has_value());
}

}  // namespace

// A letter without the neighbours its position needs (a medial letter needs
// both) is refused before any key changes.
VariantOutcome CycleLetterShapePen10(WordList& words, int pieceIndex, int letterIndex, const LayoutSource& source) {
    Letters* letter = FindLetter(words, pieceIndex, letterIndex);
    if (!letter) return VariantOutcome::Unchanged;
    if (letter->m_deleted || letter->m_locked || !AcceptsShapeStep(*letter)) return VariantOutcome::RedrawOnly;
    Letters* previous = FindLetter(words, pieceIndex, letterIndex - 1);
    if (HangsFromNext(*letter) && !FindLetter(words, pieceIndex, letterIndex + 1)) return VariantOutcome::RedrawOnly;
    if (letter->m_positionCode == kMedial && !previous) return VariantOutcome::RedrawOnly;
    Word& piece = *words[pieceIndex];
    switch (letter->m_positionCode) {
    case kFinal: StepFinal(piece, letterIndex, previous, source); break;
    case kIsolated: StepIsolated(piece, letterIndex, source); break;
    case kInitial:
        letter->m_glyphKey = StepInitialPen10(letter->m_glyphKey);
        RelayoutInitial(piece, letterIndex, source);
        break;
    default: StepMedial(piece, letterIndex, *previous, source);
    }
    return VariantOutcome::Changed;
}

}  // namespace variants
