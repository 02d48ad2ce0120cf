#pragma once
// Stretching a join on keys alone, the same for both pens over each pen's
// tables: the clicked letter takes its stretched key, or a medial seen the
// pen's stretched seen when the letter before it has one to change to, and
// the next letter takes the key that joins it.

#include <optional>
#include <span>

#include "variants/join_keys.h"
#include "variants/ring.h"

namespace variants {

struct StretchTables {
    std::span<const KeyMapEntry> clicked;     // the clicked letter's stretched key
    std::span<const KeyMapEntry> next;        // the next letter's key beside it
    std::span<const KeyMapEntry> beforeSeen;  // the key of the letter before a stretched seen
    bool (*stretchableSeen)(int key);         // a medial seen that has a stretched form
    int stretchedSeen;                        // the key that medial seen takes
};

// `before` is null for the piece's first letter; nullopt is a refusal.
std::optional<JoinKeys> StretchKeysBy(const StretchTables& tables, const JoinLetter& letter, const JoinLetter& next,
                                      const JoinLetter* before);

}  // namespace variants
