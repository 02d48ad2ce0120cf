#pragma once
// The pen-10 alternate-ring steps on keys alone: the clicked letter's next key
// and, where the step rewrites it, the previous letter's key.

#include <cstdint>
#include <optional>

namespace variants {

struct KeyStep {
    int key;
    // The previous letter's key after the step, when the step looked at it
    // (changed or not); nothing otherwise.
    std::optional<int> previousKey;
};

// `previousKey` is nothing for the piece's first letter: the rewrites of the
// previous letter are then skipped.
KeyStep StepFinalPen10(int32_t code, int key, std::optional<int> previousKey);
int StepIsolatedPen10(int32_t code, int key);
int StepInitialPen10(int key);
KeyStep StepMedialPen10(int key, std::optional<int> previousKey);

}  // namespace variants
