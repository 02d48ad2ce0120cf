#pragma once
// The pen-01 alternate-ring step on keys alone: the clicked letter's next key
// and what the step's side rules write on it and on the previous letter.

#include <optional>

#include "variants/key_state.h"

namespace variants {

struct ShapeStep {
    KeyState letter;
    // The previous letter's new state, when a rule looked at it (the medial
    // re-layout then fetches its metrics again, changed or not).
    std::optional<KeyState> previous;
};

// `previous` is null for the piece's first letter: the rules that rewrite it
// are then skipped.
ShapeStep StepFinalPen01(const KeyLetter& letter, const KeyLetter* previous);
ShapeStep StepIsolatedPen01(const KeyLetter& letter);
ShapeStep StepInitialPen01(const KeyLetter& letter);
ShapeStep StepMedialPen01(const KeyLetter& letter, const KeyLetter* previous);

}  // namespace variants
