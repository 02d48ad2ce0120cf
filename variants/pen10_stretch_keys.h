#pragma once
// The pen-10 stretched join on keys alone: the keys of the clicked letter, the
// next letter and the letter before a medial seen, or a refusal. No rule reads
// a letter's character.

#include <optional>

#include "variants/join_keys.h"

namespace variants {

// `before` is null for the piece's first letter.
std::optional<JoinKeys> StretchKeysPen10(const JoinLetter& letter, const JoinLetter& next, const JoinLetter* before);
std::optional<JoinKeys> RestoreKeysPen10(const JoinLetter& letter, const JoinLetter& next, const JoinLetter* before);

}  // namespace variants
