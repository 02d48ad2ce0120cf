#pragma once
// What a stretched join's key tables read of the clicked letter, the next
// letter and the letter before a medial seen, and the keys they give them.

#include <cstdint>
#include <optional>

namespace variants {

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

}  // namespace variants
