#pragma once
// The pen-01 stretched join on keys alone: which keys the clicked letter, the
// next letter and the letter before a medial seen take when the join between
// the clicked and the next letter is stretched or restored, or a refusal.

#include <optional>

#include "variants/join_keys.h"

namespace variants {

// `before` is null for the piece's first letter.
std::optional<JoinKeys> StretchKeysPen01(const JoinLetter& letter, const JoinLetter& next, const JoinLetter* before);
std::optional<JoinKeys> RestoreKeysPen01(const JoinLetter& letter, const JoinLetter& next, const JoinLetter* before);

}  // namespace variants
