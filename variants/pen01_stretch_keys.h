#pragma once
// The pen-01 stretched join on keys alone: which keys the clicked letter, the
// next letter and the letter before a medial seen take when the join between
// the clicked and the next letter is stretched or restored, or a refusal.

#include <cstdint>
#include <optional>

namespace variants {

// What the stretch and restore read of a letter.
struct JoinLetter {
    int32_t code = 0;
    int32_t positionCode = 0;
    int indexInWord = 0;
    int key = -1;
};

struct JoinKeys {
    int letterKey;
    int nextKey;
    std::optional<int> beforeKey;  // the letter before a medial seen, when it changes
};

// `before` is null for the piece's first letter.
std::optional<JoinKeys> StretchKeysPen01(const JoinLetter& letter, const JoinLetter& next, const JoinLetter* before);
std::optional<JoinKeys> RestoreKeysPen01(const JoinLetter& letter, const JoinLetter& next, const JoinLetter* before);

}  // namespace variants
